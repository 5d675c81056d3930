/*
 * Checks, with two device pixels to a logical one, that the watermark is resized at device size
 * and not scaled up from logical size. One test compares the pixels stored by
 * make_watermark_for_screen; the other two compare what the main and quiz windows paint. The
 * expected pixels come from resizing the same logo.jpg with resize_lanczos3. main sets the scale
 * factor before Qt starts, initTestCase loads the logo once, and init and cleanup give each test
 * run a harness of its own.
 */
#include "app_harness.h"
#include "lanczos.h"
#include "waits.h"
#include "watermark.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

constexpr qreal ratio = 2;
// An opaque pixel's alpha of 255 cut to a tenth in whole numbers: 255 / 10 = 25.
constexpr int faded_alpha = 25;

// The largest difference of a colour channel between `shown` and `reference`, and
// whether every alpha of `shown` is `faded_alpha`.
struct Comparison {
    int worst_colour = 0;
    bool alpha_faded = true;
};

Comparison compare_full_strength(const QImage& shown, const QImage& reference) {
    // In this unpremultiplied format pixelColor gives the stored colour, not weakened by the low
    // alpha, so it can be compared with the opaque reference. The reference must be at least as
    // large as `shown`.
    const QImage image = shown.convertToFormat(QImage::Format_RGBA8888);
    Comparison comparison;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            const QColor expected = reference.pixelColor(x, y);
            comparison.worst_colour =
                std::max({comparison.worst_colour, std::abs(seen.red() - expected.red()),
                          std::abs(seen.green() - expected.green()),
                          std::abs(seen.blue() - expected.blue())});
            comparison.alpha_faded = comparison.alpha_faded && seen.alpha() == faded_alpha;
        }
    return comparison;
}

// The largest difference between what `window` paints in device pixels inside `area`
// (logical pixels) and a tenth of `reference`, whose top-left lies at `origin`.
double worst_at_a_tenth(QWidget& window, const QRect& area, QPoint origin,
                        const QImage& reference) {
    // grab() renders at the window's device pixel ratio and pixelColor counts device pixels, hence
    // the scaling of area and origin by ratio.
    const QImage shot = window.grab().toImage();
    double worst = 0;
    const QRect device(area.topLeft() * ratio, area.size() * ratio);
    // bottom() and right() name the last row and column inside, so the loops include them: y 128
    // with height 18 covers device rows 256 to 291.
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) {
            const QColor seen = shot.pixelColor(x, y);
            const QColor full =
                reference.pixelColor(x - origin.x() * ratio, y - origin.y() * ratio);
            // Over black, a channel keeps alpha / 255 of its level: 200 becomes 200 * 25 / 255 =
            // 19.6, so a painted 20 differs by 0.4.
            const auto faded = [](int level) { return level * faded_alpha / 255.0; };
            worst = std::max({worst, std::abs(seen.red() - faded(full.red())),
                              std::abs(seen.green() - faded(full.green())),
                              std::abs(seen.blue() - faded(full.blue()))});
        }
    return worst;
}

} // namespace

// Both windows on a screen with two device pixels to a logical one.
class TestWatermarkHiDpi : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> harness;
    QImage logo;

    QImage reference(int width, int height) {
        return resize_lanczos3(logo, qRound(width * ratio), qRound(height * ratio));
    }

private slots:
    void initTestCase() {
        // Fails here if the scale factor set in main did not take effect, since the sizes expected
        // below assume it.
        QCOMPARE(qApp->devicePixelRatio(), ratio);
        // The build copies the shipped logo beside every program, this test included.
        QVERIFY(logo.load(QCoreApplication::applicationDirPath() + "/logo.jpg"));
    }

    void init() {
        harness = std::make_unique<AppHarness>();
        // QFile::copy refuses to overwrite, so the harness's folder must not hold a logo.jpg yet.
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/logo.jpg",
                            harness->banks.path("logo.jpg")));
        harness->start();
        QVERIFY2(QTest::qWaitForWindowExposed(&harness->master, wait_milliseconds),
                 "the window was not shown");
    }

    void cleanup() { harness.reset(); }

    void the_faded_logo_is_resized_at_device_size_data() {
        QTest::addColumn<QSize>("logical");
        QTest::newRow("main window") << QSize(400, 200);
        QTest::newRow("quiz window") << QSize(500, 300);
    }

    void the_faded_logo_is_resized_at_device_size() {
        QFETCH(QSize, logical);
        const Watermark watermark = make_watermark_for_screen(logical.width(), logical.height(),
                                                              ratio, harness->banks.resources());
        QCOMPARE(watermark.status, LogoStatus::ok);
        QCOMPARE(watermark.image.size(), logical * ratio);
        QCOMPARE(watermark.image.devicePixelRatio(), ratio);
        const Comparison comparison =
            compare_full_strength(watermark.image, reference(logical.width(), logical.height()));
        QVERIFY2(comparison.worst_colour <= 1,
                 qPrintable(QString::number(comparison.worst_colour)));
        QVERIFY(comparison.alpha_faded);
    }

    void main_window_shows_the_device_size_logo() {
        App& app = *harness->app;
        QCOMPARE(harness->master.size(), QSize(500, 300));
        QCOMPARE(app.bg_photo.devicePixelRatio(), ratio);
        QCOMPARE(app.bg_photo.size(), QSize(800, 400));
        QCOMPARE(app.bg_photo.deviceIndependentSize(), QSizeF(400, 200));
        QCOMPARE(app.bg_label->geometry(), QRect(0, 0, 500, 300));
        // Between the start button and the correct label, left of the centred controls.
        const double worst =
            worst_at_a_tenth(harness->master, {55, 128, 95, 18}, {50, 50}, reference(400, 200));
        // The 400x200 logo centred in the 500x300 window starts at ((500 - 400) / 2, (300 - 200) /
        // 2) = (50, 50), the origin passed above. A difference below 0.5 means that the painted
        // level is the exact value rounded to the nearest one.
        QVERIFY2(worst < 0.5, qPrintable(QString::number(worst)));
    }

    void quiz_window_shows_the_device_size_logo() {
        click(harness->app->start_button);
        QuizWindow* quiz = open_quiz_windows(harness->master).first();
        QVERIFY2(QTest::qWaitForWindowExposed(quiz, wait_milliseconds), "the window was not shown");
        QCOMPARE(quiz->size(), QSize(600, 500));
        QCOMPARE(quiz->bg_photo.devicePixelRatio(), ratio);
        QCOMPARE(quiz->bg_photo.size(), QSize(1000, 600));
        QCOMPARE(quiz->bg_photo.deviceIndependentSize(), QSizeF(500, 300));
        // Below the submit button.
        const double worst =
            worst_at_a_tenth(*quiz, {55, 340, 490, 58}, {50, 100}, reference(500, 300));
        // The 500x300 logo starts at (50, 100) in the 600x500 window and ends before (550, 400).
        // The sampled area ends before (545, 398), so the lookups stay inside the reference.
        QVERIFY2(worst < 0.5, qPrintable(QString::number(worst)));
    }
};

int main(int argc, char* argv[]) {
    // Qt reads the variable while the application object is constructed, so it has to be set
    // first.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestWatermarkHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_watermark_hidpi.moc"
