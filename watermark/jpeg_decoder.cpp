#include "jpeg_decoder.h"

#include <QtGlobal>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to
// the step that was running (run_step). Only plain data lives in the frames it jumps over,
// so that no destructor is skipped.
struct ErrorManager {
    jpeg_error_mgr library; // first, so that libjpeg's pointer to it is a pointer to this
    std::jmp_buf step;
    char message[JMSG_LENGTH_MAX];
};

void leave_step(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->step, 1);
}

void warn_of_damage(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    qWarning("%s", message);
}

template <typename Step> bool run_step(ErrorManager& errors, const Step& step) {
    if (setjmp(errors.step) != 0)
        return false;
    step();
    return true;
}

// What the pixels of one row are written to, and the row libjpeg decodes into when they
// need converting (CMYK); plain data, so that a jump out of a step may skip it.
struct Rows {
    uchar* first;
    qsizetype bytes_per_line;
    JSAMPARRAY cmyk_row;
};

void cmyk_to_rgb32(const JSAMPLE* cmyk, uchar* rgb32, JDIMENSION width) {
    auto* out = reinterpret_cast<QRgb*>(rgb32);
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const int black = cmyk[3];
        out[x] = qRgb(black * cmyk[0] / 255, black * cmyk[1] / 255, black * cmyk[2] / 255);
    }
}

void read_scanlines(jpeg_decompress_struct& info, const Rows& rows) {
    while (info.output_scanline < info.output_height) {
        uchar* line = rows.first + qsizetype(info.output_scanline) * rows.bytes_per_line;
        if (rows.cmyk_row == nullptr) {
            jpeg_read_scanlines(&info, &line, 1);
            continue;
        }
        jpeg_read_scanlines(&info, rows.cmyk_row, 1);
        cmyk_to_rgb32(rows.cmyk_row[0], line, info.output_width);
    }
}

class Decompression {
public:
    explicit Decompression(QByteArrayView jpeg) {
        info.err = jpeg_std_error(&errors.library);
        errors.library.error_exit = leave_step;
        errors.library.output_message = warn_of_damage;
        read = run_step(errors, [this] { jpeg_create_decompress(&info); }) &&
               run_step(errors, [this, jpeg] {
                   jpeg_mem_src(&info, reinterpret_cast<const uchar*>(jpeg.data()),
                                static_cast<unsigned long>(jpeg.size()));
                   jpeg_read_header(&info, TRUE);
               });
    }
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;
    // Also after a failed jpeg_create_decompress: it frees what there is.
    ~Decompression() { jpeg_destroy_decompress(&info); }

    bool header_read() const { return read; }
    QSize size() const { return QSize(int(info.image_width), int(info.image_height)); }
    QString error() const { return QString::fromLocal8Bit(errors.message); }

    // The format of the image, or Format_Invalid for channels that are not grey, RGB or CMYK.
    QImage::Format format() const {
        switch (info.out_color_space) {
        case JCS_GRAYSCALE:
            return QImage::Format_Grayscale8;
        case JCS_RGB:
        case JCS_CMYK:
            return QImage::Format_RGB32;
        default:
            return QImage::Format_Invalid;
        }
    }

    bool decode_into(QImage& image) {
        // RGB32 holds 0xffRRGGBB in each 32-bit word.
        if (info.out_color_space == JCS_RGB)
            info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        Rows rows{image.bits(), image.bytesPerLine(), nullptr};
        return run_step(errors, [this, &rows] {
            if (info.out_color_space == JCS_CMYK)
                rows.cmyk_row = info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info),
                                                       JPOOL_IMAGE, info.image_width * 4, 1);
            jpeg_start_decompress(&info);
            read_scanlines(info, rows);
            jpeg_finish_decompress(&info);
        });
    }

private:
    ErrorManager errors{};
    jpeg_decompress_struct info{};
    bool read = false;
};

} // namespace

JpegHeader read_jpeg_header(QByteArrayView jpeg) {
    const Decompression decompression(jpeg);
    if (!decompression.header_read())
        return {{}, decompression.error()};
    return {decompression.size(), {}};
}

DecodedJpeg decode_jpeg(QByteArrayView jpeg) {
    Decompression decompression(jpeg);
    if (!decompression.header_read())
        return {{}, decompression.error()};
    const QImage::Format format = decompression.format();
    if (format == QImage::Format_Invalid)
        return {{}, QStringLiteral("its colour channels are not grey, RGB or CMYK")};
    QImage image(decompression.size(), format);
    if (image.isNull())
        return {{}, QStringLiteral("no memory for its pixels")};
    if (!decompression.decode_into(image))
        return {{}, decompression.error()};
    return {image, {}};
}
