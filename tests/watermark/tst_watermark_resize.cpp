/*
 * Checks resize_lanczos3 against reference images made by Pillow, then its handling of pixel
 * formats and of input with nothing to resize. The sources and references are PNG fixtures, which
 * the fixture helper converts to RGBA8888 so that rows can be compared byte by byte. The
 * comparison with Pillow allows one level of difference per channel; the format test asks for
 * identical images.
 */
#include "lanczos.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// A file that cannot be loaded gives a null image, which convertToFormat keeps null;
// matches_pillow checks for this before it compares pixels.
QImage fixture(const QString& name) {
    const QImage image(QString(FIXTURES_DIR) + "/" + name + ".png");
    return image.convertToFormat(QImage::Format_RGBA8888);
}

// The largest difference of any channel of any pixel; both images of one size.
int largest_difference(const QImage& actual, const QImage& expected) {
    int largest = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const uchar* actual_row = actual.constScanLine(y);
        const uchar* expected_row = expected.constScanLine(y);
        for (int byte = 0; byte < actual.width() * 4; ++byte)
            largest = std::max(largest, std::abs(actual_row[byte] - expected_row[byte]));
    }
    return largest;
}

} // namespace

class TestWatermarkResize : public QObject {
    Q_OBJECT

private slots:
    // The references are Pillow's Image.resize(size, LANCZOS) of the sources, made by
    // fixtures/make_references.py.
    void matches_pillow_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const auto row = [](const char* source, int width, int height) {
            // The row "opaque to 20x15" is later looked up as opaque_20x15.png, so each row needs
            // a fixture file named in that way.
            QTest::addRow("%s to %dx%d", source, width, height)
                << QString(source) << width << height;
        };
        row("opaque", 20, 15);
        row("opaque", 13, 11);
        row("opaque", 97, 71);
        row("opaque", 17, 64);
        row("opaque", 3, 1);
        row("translucent", 19, 13);
        row("translucent", 71, 50);
        row("translucent", 64, 9);
        row("tiny", 9, 7);
        row("tiny", 1, 5);
    }

    void matches_pillow() {
        QFETCH(QString, source);
        QFETCH(int, width);
        QFETCH(int, height);
        const QImage original = fixture(source);
        const QImage expected = fixture(QString("%1_%2x%3").arg(source).arg(width).arg(height));
        QVERIFY(!original.isNull());
        QCOMPARE(expected.size(), QSize(width, height));

        const QImage resized = resize_lanczos3(original, width, height);
        QCOMPARE(resized.format(), QImage::Format_RGBA8888);
        // largest_difference walks both images by the size of the first, so it must not be reached
        // with unequal sizes. A failed QCOMPARE returns from the test before that.
        QCOMPARE(resized.size(), expected.size());
        const int difference = largest_difference(resized, expected);
        qInfo("largest difference to Pillow: %d", difference);
        QVERIFY2(difference <= 1, qPrintable(QString("differs by %1 levels").arg(difference)));
    }

    // Whatever the layout in memory, the same pixels resize alike.
    void takes_any_format_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("translucent ARGB32") << "translucent" << QImage::Format_ARGB32;
        QTest::newRow("translucent RGBA64") << "translucent" << QImage::Format_RGBA64;
        // From here on only the opaque source will do. RGB32 and RGB888 hold no alpha, and
        // eight-bit premultiplied colours lose precision: 200 at alpha 10 is stored as 8 and comes
        // back as 204.
        QTest::newRow("opaque RGB32") << "opaque" << QImage::Format_RGB32;
        QTest::newRow("opaque RGB888") << "opaque" << QImage::Format_RGB888;
        QTest::newRow("opaque premultiplied ARGB32")
            << "opaque" << QImage::Format_ARGB32_Premultiplied;
    }

    void takes_any_format() {
        QFETCH(QString, source);
        QFETCH(QImage::Format, format);
        const QImage original = fixture(source);
        const QImage resized = resize_lanczos3(original.convertToFormat(format), 19, 13);
        QCOMPARE(resized.format(), QImage::Format_RGBA8888);
        QCOMPARE(resized, resize_lanczos3(original, 19, 13));
    }

    void gives_a_null_image_for_nothing_to_resize_data() {
        QTest::addColumn<QImage>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const QImage source = fixture("opaque");
        // Each row spoils one argument and leaves the other two usable, so a null result can only
        // stem from that one.
        QTest::newRow("null source") << QImage() << 10 << 10;
        QTest::newRow("zero width") << source << 0 << 10;
        QTest::newRow("negative height") << source << 10 << -3;
    }

    void gives_a_null_image_for_nothing_to_resize() {
        QFETCH(QImage, source);
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY(resize_lanczos3(source, width, height).isNull());
    }
};

QTEST_GUILESS_MAIN(TestWatermarkResize)
#include "tst_watermark_resize.moc"
