/*
 * Checks the JPEG decoder against Qt's own reader, which serves as the reference for both success
 * and refusal. Test images are made in memory: a computed pixel pattern is compressed with libjpeg
 * under the settings of an Encoding, and some results are then altered byte by byte. Each row's
 * bytes go to both decoders, which must agree on size and pixels or both give up.
 */
#include "jpeg_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// How a test JPEG is written: its colour space, the sampling of its first channel (the
// others are sampled once per block), progressive or not, and a restart marker every
// `restart_rows` rows of blocks.
struct Encoding {
    // Several rows fill these fields by position, as in {JCS_CMYK, 4, 1, 1, true}, so their order
    // matters.
    J_COLOR_SPACE colour_space = JCS_RGB;
    int components = 3;
    int horizontal_sampling = 2;
    int vertical_sampling = 2;
    bool progressive = false;
    int restart_rows = 0;
};

// A sample of every channel of every pixel that changes across the image, so that colour
// conversion, upsampling and the blocks' edges all show in the decoded pixels.
QByteArray test_samples(int width, int height, int components) {
    // Widening to qsizetype first keeps the product out of int arithmetic. The bytes can start
    // uninitialized because the loops write each one.
    QByteArray samples(qsizetype(width) * height * components, Qt::Uninitialized);
    // With three channels, the pixel at (0, 0) is 0, 0, 0 and its right neighbour is 44, 55, 66:
    // for channel 0, 1 * 37 + 0 + 1 * 7 = 44. Larger sums wrap to the low eight bits.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                samples[(qsizetype(y) * width + x) * components + c] =
                    char((x * (37 + 11 * c) + y * (23 - 5 * c) + (x ^ y) * 7) & 0xFF);
    return samples;
}

QByteArray encode(int width, int height, const Encoding& encoding) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer of size 0 makes libjpeg allocate the output itself and enlarge it as needed.
    // The caller owns that memory, and jpeg_destroy_compress does not release it.
    unsigned char* output = nullptr;
    unsigned long output_size = 0;
    jpeg_mem_dest(&info, &output, &output_size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = encoding.components;
    info.in_color_space = encoding.colour_space;
    // The defaults depend on the input colour space and channel count, so those are set above; the
    // call also resets sampling and restart settings, so those are set below.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    info.comp_info[0].h_samp_factor = encoding.horizontal_sampling;
    info.comp_info[0].v_samp_factor = encoding.vertical_sampling;
    info.restart_in_rows = encoding.restart_rows;
    if (encoding.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    QByteArray samples = test_samples(width, height, encoding.components);
    // jpeg_write_scanlines advances next_scanline, which both selects the row and ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(samples.data()) +
                       qsizetype(info.next_scanline) * width * encoding.components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the bytes, so the buffer can be freed before returning.
    QByteArray jpeg(reinterpret_cast<const char*>(output), qsizetype(output_size));
    std::free(output);
    return jpeg;
}

// An Exif segment, right after the start-of-image marker, that says the image is turned by
// a quarter.
QByteArray with_exif_orientation(const QByteArray& jpeg) {
    // The length is explicit because the data contains zero bytes, which would otherwise end the
    // string. The literal is broken before "Exif" because the E would be read as another digit of
    // the hex escape.
    const QByteArray exif("\xFF\xE1\x00\x22"
                          "Exif\x00\x00"
                          "II\x2A\x00\x08\x00\x00\x00"
                          "\x01\x00"
                          "\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00"
                          "\x00\x00\x00\x00",
                          36);
    return jpeg.left(2) + exif + jpeg.mid(2);
}

// Both decoders may warn about the broken data before they give up.
void ignore_warnings(QtMsgType, const QMessageLogContext&, const QString&) {}

QImage read_with_qt(const QByteArray& jpeg) {
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    // The reader does not apply Exif orientation unless told to, and a failed read gives a null
    // image, which the refusal test relies on.
    QImageReader reader(&buffer, "jpeg");
    return reader.read();
}

} // namespace

class TestJpegDecoder : public QObject {
    Q_OBJECT

private slots:
    void decodes_what_qt_decodes_data() {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB, 4:2:0") << encode(64, 48, Encoding{}) << QImage::Format_RGB32;
        // With 2 by 2 sampling a coded unit covers 16 by 16 pixels. 64 by 48 is exactly 4 by 3
        // units, while 37 by 23 leaves 5 columns and 7 rows over, so the last units are only
        // partly used.
        QTest::newRow("RGB, 4:2:0, sizes not a whole number of blocks")
            << encode(37, 23, Encoding{}) << QImage::Format_RGB32;
        QTest::newRow("RGB, 4:2:2")
            << encode(37, 23, Encoding{.horizontal_sampling = 2, .vertical_sampling = 1})
            << QImage::Format_RGB32;
        QTest::newRow("RGB, 4:4:4")
            << encode(37, 23, Encoding{.horizontal_sampling = 1, .vertical_sampling = 1})
            << QImage::Format_RGB32;
        QTest::newRow("RGB, progressive")
            << encode(37, 23, Encoding{.progressive = true}) << QImage::Format_RGB32;
        // At this size there are two rows of units, so one restart marker falls between them.
        QTest::newRow("RGB, restart markers")
            << encode(37, 23, Encoding{.restart_rows = 1}) << QImage::Format_RGB32;
        QTest::newRow("RGB, one pixel") << encode(1, 1, Encoding{}) << QImage::Format_RGB32;
        // The expected image keeps its 37 by 23 size: neither decoder may turn it.
        QTest::newRow("RGB, turned by Exif")
            << with_exif_orientation(encode(37, 23, Encoding{})) << QImage::Format_RGB32;
        QTest::newRow("grey") << encode(37, 23, {JCS_GRAYSCALE, 1, 1, 1})
                              << QImage::Format_Grayscale8;
        QTest::newRow("grey, progressive")
            << encode(37, 23, {JCS_GRAYSCALE, 1, 1, 1, true}) << QImage::Format_Grayscale8;
        // The expected format is RGB32, so the conversion from four channels is compared too.
        QTest::newRow("CMYK") << encode(37, 23, {JCS_CMYK, 4, 1, 1}) << QImage::Format_RGB32;
        QTest::newRow("CMYK, progressive")
            << encode(37, 23, {JCS_CMYK, 4, 1, 1, true}) << QImage::Format_RGB32;
    }

    void decodes_what_qt_decodes() {
        QFETCH(QByteArray, jpeg);
        QFETCH(QImage::Format, format);
        const QImage by_qt = read_with_qt(jpeg);
        // Also catches a failed reference read, since a null image has an invalid format.
        QCOMPARE(by_qt.format(), format);

        const JpegHeader header = read_jpeg_header(jpeg);
        QCOMPARE(header.size, by_qt.size());
        QCOMPARE(header.error, QString());
        const DecodedJpeg decoded = decode_jpeg(jpeg);
        QCOMPARE(decoded.error, QString());
        // The comparison is exact: a colour value that differs by one fails the row.
        QCOMPARE(decoded.image, by_qt);
    }

    void refuses_what_qt_refuses_data() {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<bool>("header_read");
        QByteArray no_frame("\xFF\xD8\xFF\xD9", 4);
        QTest::newRow("no frame") << no_frame << false;
        QByteArray bad_precision = encode(16, 16, {});
        // Two marker bytes and two length bytes come before the precision, hence the 4. The marker
        // searched for belongs to baseline files; a progressive encoding would not contain it.
        bad_precision[bad_precision.indexOf("\xFF\xC0") + 4] = 12; // 12 bits a sample
        QTest::newRow("12 bits a sample") << bad_precision << false;
        // Here the header is readable and only decoding is refused, unlike the two rows above.
        QTest::newRow("two channels") << encode(16, 16, {JCS_UNKNOWN, 2, 1, 1}) << true;
    }

    void refuses_what_qt_refuses() {
        QFETCH(QByteArray, jpeg);
        QFETCH(bool, header_read);
        const QtMessageHandler previous = qInstallMessageHandler(ignore_warnings);
        QVERIFY(read_with_qt(jpeg).isNull());
        const DecodedJpeg decoded = decode_jpeg(jpeg);
        qInstallMessageHandler(previous);

        // A valid size means that the header could be read, which is expected to differ between
        // rows; the null image and the error text are required in each.
        QCOMPARE(read_jpeg_header(jpeg).size.isValid(), header_read);
        QVERIFY(decoded.image.isNull());
        QVERIFY2(!decoded.error.isEmpty(), "it says why");
    }
};

// Creates an application object without a GUI, which is enough because QImage needs no display.
QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "tst_jpeg_decoder.moc"
