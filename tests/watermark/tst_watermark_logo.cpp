/*
 * Checks what make_watermark makes of the logo.jpg in a resource folder: a resized image at a
 * tenth of its alpha, or no image but a status and a warning. Most test images are drawn and
 * encoded in memory, then cut, patched or extended as bytes. LogoFolder puts them in a temporary
 * directory, from which make_watermark reads them. Where a case needs more than bytes, such as a
 * directory in place of the file, the data row carries a Preparation that the test runs on its
 * folder.
 */
#include "lanczos.h"
#include "logo_file.h"
#include "watermark.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A resource folder for one logo.jpg, which starts out missing.
class LogoFolder {
public:
    QString logo_path() const { return QDir(folder.path()).filePath("logo.jpg"); }
    ResourceDirectory resources() const { return ResourceDirectory(folder.path()); }

    // Replaces what the file held before. A failed check returns only from this helper, not from
    // the calling test, but is still recorded as a failure.
    void write(const QByteArray& bytes) {
        QFile file(logo_path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Sparse where the file system allows, so that a huge file costs next to nothing.
    void write_zeros(qint64 size) {
        QFile file(logo_path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.resize(size));
    }
    void make_directory() { QVERIFY(QDir(folder.path()).mkdir("logo.jpg")); }

private:
    // Deletes the directory and its contents when the LogoFolder goes, so the LogoFolder must
    // outlive the calls that read from it.
    QTemporaryDir folder;
};

using Preparation = std::function<void(LogoFolder&)>;

QImage drawn_logo(bool translucent) {
    QImage image(160, 90, QImage::Format_ARGB32);
    // The translucent drawing has a background of alpha 0, shapes of 200 and 90 and an opaque
    // line. The other one is opaque throughout, as JPEG stores no alpha.
    image.fill(translucent ? Qt::transparent : Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 0, translucent ? 200 : 255));
    painter.drawEllipse(20, 10, 70, 70);
    painter.setBrush(QColor(0, 200, 255, translucent ? 90 : 255));
    painter.drawRect(70, 30, 90, 30);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(0, 89, 159, 0);
    return image;
}

QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QByteArray opaque_jpeg(bool progressive = false) {
    return encoded(drawn_logo(false), "jpeg", progressive);
}

QByteArray translucent_png() {
    return encoded(drawn_logo(true), "png");
}

// A comment segment right after the start-of-image marker, holding the bytes of an
// end-of-image marker.
// A 97x71 JPEG with a restart marker after every block, made with
// `cjpeg -restart 1B -quality 90` from opaque_97x71.png.
QByteArray jpeg_with_restart_markers() {
    QFile file(QStringLiteral(FIXTURES_DIR "/restart_markers.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray with_end_marker_in_a_comment(const QByteArray& jpeg) {
    // The segment's length, 00 06, counts its own two bytes and the four after them. The size 8 is
    // passed because the literal holds zero bytes, at which a plain C string would end.
    return jpeg.left(2) + QByteArray("\xFF\xFE\x00\x06\xFF\xD9\x00\x00", 8) + jpeg.mid(2);
}

QByteArray first_half(const QByteArray& bytes) {
    return bytes.left(bytes.size() / 2);
}

quint32 crc32(QByteArrayView bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Without the cast a byte from 0x80 up would, where char is signed, be extended with ones
        // and spoil the upper 24 bits.
        crc ^= uchar(byte);
        // 0u - (crc & 1) is all ones when the bit about to be shifted out is 1 and zero otherwise,
        // so the polynomial is applied only for a 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// Overwrites four bytes that must already exist, highest first: 60000 is 0xEA60 and becomes 00 00
// EA 60.
void put_big_endian(QByteArray& bytes, qsizetype at, quint32 value) {
    for (int shift = 24, offset = 0; shift >= 0; shift -= 8, ++offset)
        bytes[at + offset] = char(value >> shift);
}

// A small PNG whose header claims width x height, with a valid checksum.
// Small to decode, but resizing it to a window's width would take gigabytes.
QByteArray very_tall_png() {
    QImage image(1, 1000000, QImage::Format_Grayscale8);
    image.fill(200);
    return encoded(image, "png");
}

QByteArray png_claiming(quint32 width, quint32 height) {
    QByteArray png = encoded(QImage(1, 1, QImage::Format_RGB32), "png");
    // After PNG's 8-byte signature and the 4-byte chunk length come the header's type at 12 and
    // its 13 data bytes from 16, so the checksum lies at 12 + 4 + 13 = 29.
    constexpr qsizetype header_type = 12, width_at = 16, height_at = 20, checksum_at = 29;
    put_big_endian(png, width_at, width);
    put_big_endian(png, height_at, height);
    // The checksum covers type and data, 4 + 13 = 17 bytes, so it has to be computed after both
    // sizes are in place. A stale one would make the header count as damaged, and the claimed size
    // would not be what is tested.
    put_big_endian(png, checksum_at, crc32(QByteArrayView(png).sliced(header_type, 17)));
    return png;
}

Preparation writing(const QByteArray& bytes) {
    // Captures a copy of the bytes, because the function runs in the test, after the data slot and
    // its temporaries are gone.
    return [bytes](LogoFolder& folder) { folder.write(bytes); };
}

// Pixels whose colour differs from `resized` or whose alpha is not a tenth of its alpha.
int pixels_not_faded_from(const QImage& watermark, const QImage& resized) {
    int mismatches = 0;
    for (int y = 0; y < watermark.height(); ++y) {
        const uchar* faded = watermark.constScanLine(y);
        const uchar* plain = resized.constScanLine(y);
        for (int x = 0; x < watermark.width() * 4; x += 4) {
            // Both images must be RGBA8888, three colour bytes and then alpha, and of one size.
            // The division drops the fraction: 255 gives 25, 200 gives 20 and 9 gives 0.
            const bool same_colour = std::equal(faded + x, faded + x + 3, plain + x);
            mismatches += !same_colour || faded[x + 3] != plain[x + 3] / 10;
        }
    }
    return mismatches;
}

QSet<int> alphas_of(const QImage& rgba8888) {
    QSet<int> alphas;
    for (int y = 0; y < rgba8888.height(); ++y)
        for (int x = 0; x < rgba8888.width(); ++x)
            alphas.insert(rgba8888.constScanLine(y)[x * 4 + 3]);
    return alphas;
}

} // namespace

Q_DECLARE_METATYPE(Preparation)

class TestWatermarkLogo : public QObject {
    Q_OBJECT

private slots:
    void fades_the_resized_logo_to_a_tenth_data() {
        QTest::addColumn<QByteArray>("logo");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("opaque JPEG to 400x200") << opaque_jpeg() << 400 << 200;
        QTest::newRow("opaque JPEG to 500x300") << opaque_jpeg() << 500 << 300;
        QTest::newRow("translucent PNG to 500x300") << translucent_png() << 500 << 300;
    }

    void fades_the_resized_logo_to_a_tenth() {
        QFETCH(QByteArray, logo);
        QFETCH(int, width);
        QFETCH(int, height);
        LogoFolder folder;
        folder.write(logo);

        const Watermark watermark = make_watermark(width, height, folder.resources());
        QCOMPARE(watermark.status, LogoStatus::ok);
        QCOMPARE(watermark.image.size(), QSize(width, height));
        QCOMPARE(watermark.image.format(), QImage::Format_RGBA8888);
        // The expected pixels come from the same resize_lanczos3, so this test is about the fading
        // and would not notice a wrong resize.
        const QImage resized = resize_lanczos3(QImage::fromData(logo), width, height);
        QCOMPARE(pixels_not_faded_from(watermark.image, resized), 0);
    }

    void opaque_logo_has_alpha_25_everywhere() {
        LogoFolder folder;
        folder.write(opaque_jpeg());
        const Watermark watermark = make_watermark(400, 200, folder.resources());
        QCOMPARE(alphas_of(watermark.image), QSet<int>{25});
    }

    void missing_logo_is_skipped_with_a_warning() {
        LogoFolder folder;
        const Watermark watermark = make_watermark(500, 300, folder.resources());
        QCOMPARE(watermark.status, LogoStatus::missing);
        QCOMPARE(watermark.logo_path, folder.logo_path());
        QVERIFY(watermark.image.isNull());
        QCOMPARE(watermark_warning(watermark),
                 "Warning: " + folder.logo_path() + " not found. Skipping background image.");
    }

    void broken_logo_is_skipped_with_a_warning_data() {
        QTest::addColumn<Preparation>("prepare");
        QTest::addColumn<QString>("reason_part");
        // allocationLimit() counts megabytes. The cast comes first so that the product is 64 bits
        // wide: a limit of 2048 would already overflow an int.
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        QTest::newRow("empty file") << writing({}) << "empty";
        QTest::newRow("text file") << writing("No image here.\n") << "not a readable image";
        QTest::newRow("truncated JPEG") << writing(first_half(opaque_jpeg())) << "cut short";
        QTest::newRow("truncated progressive JPEG")
            << writing(first_half(opaque_jpeg(true))) << "cut short";
        // The false end marker sits in bytes 6 and 7, ahead of the cut, so finding those bytes
        // somewhere does not prove the JPEG complete.
        QTest::newRow("truncated JPEG with an end marker in a comment")
            << writing(first_half(with_end_marker_in_a_comment(opaque_jpeg()))) << "cut short";
        QTest::newRow("truncated JPEG with restart markers")
            << writing(first_half(jpeg_with_restart_markers())) << "cut short";
        QTest::newRow("JPEG header only") << writing(opaque_jpeg().left(100)) << "cut short";
        QTest::newRow("truncated PNG") << writing(first_half(translucent_png())) << "";
        // At four bytes a pixel the claimed size comes to 14.4 GB, though the file holds a single
        // pixel. The reason has to name the claimed size.
        QTest::newRow("PNG header claiming 60000x60000")
            << writing(png_claiming(60000, 60000)) << "60000x60000";
        QTest::newRow("too tall to resize")
            << writing(very_tall_png()) << "resizing its 1x1000000 pixels needs more than";
        QTest::newRow("file over the allocation limit")
            << Preparation([limit](LogoFolder& folder) { folder.write_zeros(limit + 1); })
            << "file holds more than";
        QTest::newRow("directory")
            << Preparation([](LogoFolder& folder) { folder.make_directory(); })
            << "it is a directory";
    }

    void broken_logo_is_skipped_with_a_warning() {
        QFETCH(Preparation, prepare);
        QFETCH(QString, reason_part);
        LogoFolder folder;
        prepare(folder);

        const Watermark watermark = make_watermark(500, 300, folder.resources());
        QCOMPARE(watermark.status, LogoStatus::unreadable);
        QVERIFY(watermark.image.isNull());
        QVERIFY(!watermark.reason.isEmpty());
        QVERIFY2(watermark.reason.contains(reason_part), qPrintable(watermark.reason));
        QCOMPARE(watermark_warning(watermark), "Warning: " + folder.logo_path() +
                                                   " could not be read (" + watermark.reason +
                                                   "). Skipping background image.");
    }

    void any_complete_image_is_read_data() {
        QTest::addColumn<QByteArray>("logo");
        QTest::newRow("PNG named logo.jpg") << translucent_png();
        QTest::newRow("progressive JPEG") << opaque_jpeg(true);
        // The end marker is not the last thing in this file, so completeness cannot be judged by
        // the final two bytes.
        QTest::newRow("JPEG followed by other data") << opaque_jpeg() + "camera notes";
        QTest::newRow("JPEG with an end marker in a comment")
            << with_end_marker_in_a_comment(opaque_jpeg());
        QTest::newRow("JPEG with restart markers") << jpeg_with_restart_markers();
    }

    void any_complete_image_is_read() {
        QFETCH(QByteArray, logo);
        LogoFolder folder;
        folder.write(logo);
        const Watermark watermark = make_watermark(400, 200, folder.resources());
        QCOMPARE(watermark.status, LogoStatus::ok);
        QCOMPARE(watermark.reason, QString());
        QCOMPARE(watermark.image.size(), QSize(400, 200));
        QCOMPARE(watermark_warning(watermark), QString());
    }

    void reads_the_file_anew_on_every_call() {
        LogoFolder folder;
        folder.write(opaque_jpeg());
        QCOMPARE(make_watermark(40, 20, folder.resources()).status, LogoStatus::ok);
        // Nothing of the JPEG is left after this write, so a result kept from the first call would
        // show as ok below.
        folder.write("now broken");
        QCOMPARE(make_watermark(40, 20, folder.resources()).status, LogoStatus::unreadable);
    }

    void shipped_logo_makes_a_watermark() {
        const Watermark watermark = make_watermark(500, 300, ResourceDirectory(SHIPPED_DATA_DIR));
        QCOMPARE(watermark.status, LogoStatus::ok);
        QCOMPARE(watermark.image.size(), QSize(500, 300));
    }
};

// Drawing and decoding a QImage needs neither a window nor a pixmap, so the tests run without a
// GUI application.
QTEST_GUILESS_MAIN(TestWatermarkLogo)
#include "tst_watermark_logo.moc"
