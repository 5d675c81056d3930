/*
 * Turns the logo file into a faint background image and shows it behind a window's other children.
 * Decoding, the size check, resizing and fading run in that order, and a failure travels in the
 * result's status and reason rather than as an exception raised here. The warning text is built
 * from that same result, while the label takes a ready pixmap and follows the window's size
 * through an event filter.
 */
#include "watermark.h"

#include "lanczos.h"
#include "logo_file.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QWidget>

namespace {

constexpr int channels = 4;
constexpr int alpha_channel = 3;
constexpr int fade_divisor = 10;

// Needs four bytes per pixel with alpha last. Integer division rounds down: alpha 255 becomes 25,
// and anything below 10 becomes 0.
void fade(QImage& rgba8888) {
    const int width = rgba8888.width();
    for (int y = 0; y < rgba8888.height(); ++y) {
        uchar* pixels = rgba8888.scanLine(y);
        for (int x = 0; x < width; ++x)
            pixels[x * channels + alpha_channel] /= fade_divisor;
    }
}

// Keeps the label as large as the window it covers, should the window ever be resized.
class CoverOnResize : public QObject {
public:
    // The label is the parent, so the filter is deleted along with the label it refers to.
    CoverOnResize(QWidget& label, QWidget& window)
        : QObject(&label)
        , label(label) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            label.setGeometry({{0, 0}, static_cast<QResizeEvent*>(event)->size()});
        // False lets the window still handle its own resize.
        return false;
    }

private:
    QWidget& label;
};

} // namespace

Watermark make_watermark(int width, int height, const ResourceDirectory& resources) {
    Watermark watermark;
    watermark.logo_path = resources.resource_path("logo.jpg");
    DecodedLogo logo = decode_logo(watermark.logo_path);
    watermark.status = logo.status;
    watermark.reason = logo.reason;
    // The first pass of the resize keeps the logo's height at the new width: for a very
    // tall logo that image alone would be far larger than the decoding limit allows.
    const QSize first_pass(width, logo.image.height());
    // A logo 100 wide and 50000 tall, resized to width 800, would need an 800x50000 image in
    // between, whatever the final height.
    if (logo.status == LogoStatus::ok && exceeds_allocation_limit(first_pass)) {
        watermark.status = LogoStatus::unreadable;
        watermark.reason = QStringLiteral("resizing its %1x%2 pixels needs more than %3")
                               .arg(QString::number(logo.image.width()),
                                    QString::number(logo.image.height()), megabytes_of_limit());
    }
    if (watermark.status == LogoStatus::ok) {
        watermark.image = resize_lanczos3(logo.image, width, height);
        fade(watermark.image);
    }
    return watermark;
}

Watermark make_watermark_for_screen(int width, int height, qreal device_pixel_ratio,
                                    const ResourceDirectory& resources) {
    // At ratio 1.5, a width of 333 gives 499.5, rounded to 500 device pixels.
    Watermark watermark = make_watermark(qRound(width * device_pixel_ratio),
                                         qRound(height * device_pixel_ratio), resources);
    watermark.image.setDevicePixelRatio(device_pixel_ratio);
    return watermark;
}

QString watermark_warning(const Watermark& watermark) {
    if (watermark.status == LogoStatus::missing)
        return "Warning: " + watermark.logo_path + " not found. Skipping background image.";
    if (watermark.status == LogoStatus::unreadable)
        return "Warning: " + watermark.logo_path + " could not be read (" + watermark.reason +
               "). Skipping background image.";
    return {};
}

QLabel* place_watermark(QWidget& window, const QPixmap& photo) {
    auto* label = new QLabel(&window);
    label->setObjectName(watermark_label_name);
    label->setPixmap(photo);
    label->setAlignment(Qt::AlignCenter);
    // Without this the black set in the palette below would not be painted around the photo.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(label->backgroundRole(), Qt::black);
    label->setPalette(palette);
    label->setGeometry(window.rect());
    new CoverOnResize(*label, window);
    // Children added to the window later are stacked above the label anyway; this puts it below
    // those already there.
    label->lower();
    label->show();
    return label;
}
