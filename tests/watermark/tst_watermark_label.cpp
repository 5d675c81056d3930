/*
 * Checks the label that place_watermark puts into a window: its place beneath the other children,
 * its centred photo on black, and its size and visibility as the window changes. The painting test
 * uses a photo of a single colour and lets shoot sort the grabbed pixels into photo, black and
 * others, so that a shifted, scaled or blended photo shows in the bounds or the count.
 */
#include "waits.h"
#include "watermark.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QColor photo_colour(200, 120, 40);

QPixmap solid_photo(QSize size) {
    QPixmap photo(size);
    photo.fill(photo_colour);
    return photo;
}

struct Shot {
    QRect photo_bounds;   // the smallest rectangle holding every pixel of the photo's colour
    int other_pixels = 0; // pixels neither black nor of the photo's colour
};

Shot shoot(QWidget& window) {
    // The grab is in device pixels while the test compares the bounds with logical sizes, so the
    // device pixel ratio has to be 1.
    const QImage image = window.grab().toImage();
    // photo_bounds starts as a null rectangle, which |= replaces by the first pixel's rectangle
    // instead of stretching it from (0, 0).
    Shot shot;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour == photo_colour)
                shot.photo_bounds |= QRect(x, y, 1, 1);
            else if (colour != Qt::black)
                ++shot.other_pixels;
        }
    return shot;
}

} // namespace

class TestWatermarkLabel : public QObject {
    Q_OBJECT

private slots:
    void lies_beneath_the_other_children() {
        QWidget window;
        window.setFixedSize(400, 300);
        const auto* button = new QPushButton("Start", &window);
        const QLabel* label = place_watermark(window, solid_photo({100, 50}));
        QCOMPARE(label->parent(), &window);
        QCOMPARE(label->objectName(), "bg_label");
        // The button was created first, yet the label must head the list, as children are painted
        // in list order.
        QCOMPARE(window.children().first(), label);
        QCOMPARE(window.childAt(button->geometry().center()), button);
    }

    void paints_the_photo_centred_on_black_data() {
        QTest::addColumn<QSize>("window_size");
        QTest::addColumn<QSize>("photo_size");
        QTest::newRow("landscape") << QSize(400, 300) << QSize(100, 50);
        QTest::newRow("portrait") << QSize(240, 420) << QSize(40, 100);
        QTest::newRow("as large as the window") << QSize(200, 100) << QSize(200, 100);
    }

    void paints_the_photo_centred_on_black() {
        QFETCH(QSize, window_size);
        QFETCH(QSize, photo_size);
        QWidget window;
        window.setFixedSize(window_size);
        const QLabel* label = place_watermark(window, solid_photo(photo_size));
        QCOMPARE(label->geometry(), QRect(QPoint(0, 0), window_size));

        const Shot shot = shoot(window);
        // Half the space left over: (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125 for the
        // landscape row.
        const QPoint corner((window_size.width() - photo_size.width()) / 2,
                            (window_size.height() - photo_size.height()) / 2);
        QCOMPARE(shot.photo_bounds, QRect(corner, photo_size));
        QCOMPARE(shot.other_pixels, 0);
    }

    void keeps_covering_a_resized_window() {
        QWidget window;
        window.resize(400, 300);
        const QLabel* label = place_watermark(window, solid_photo({100, 50}));
        window.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&window, wait_milliseconds),
                 "the window was not shown");
        // A visible widget gets its resize event within resize(), so the label can be checked at
        // once. A window of fixed size would not take the new size.
        window.resize(520, 360);
        QCOMPARE(label->geometry(), QRect(0, 0, 520, 360));
    }

    void shows_on_a_window_already_shown() {
        QWidget window;
        window.setFixedSize(400, 300);
        window.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&window, wait_milliseconds),
                 "the window was not shown");
        // Qt keeps a child added to a visible parent hidden until it is shown, so place_watermark
        // has to show the label itself.
        const QLabel* label = place_watermark(window, solid_photo({100, 50}));
        QVERIFY(label->isVisible());
    }
};

QTEST_MAIN(TestWatermarkLabel)
#include "tst_watermark_label.moc"
