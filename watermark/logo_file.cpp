#include "logo_file.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <limits>

namespace {

constexpr uchar marker_prefix = 0xFF;
constexpr uchar stuffed_zero = 0x00;
constexpr uchar first_restart = 0xD0;
constexpr uchar last_restart = 0xD7;
constexpr uchar temporary = 0x01;
constexpr uchar end_of_image = 0xD9;
constexpr uchar start_of_scan = 0xDA;
constexpr qint64 bytes_per_pixel = 4;
// A start-of-image marker and the first byte of the next marker.
constexpr QByteArrayView jpeg_signature("\xFF\xD8\xFF", 3);

DecodedLogo unreadable(const QString& reason) {
    return {LogoStatus::unreadable, {}, reason};
}

uchar byte_at(QByteArrayView bytes, qsizetype at) {
    return uchar(bytes[at]);
}

bool is_restart(uchar marker) {
    return marker >= first_restart && marker <= last_restart;
}

// Inside compressed data a 0xFF byte is followed by a stuffed zero or a restart marker;
// anything else ends the data.
qsizetype end_of_compressed_data(QByteArrayView jpeg, qsizetype at) {
    for (; at + 1 < jpeg.size(); ++at) {
        const uchar next = byte_at(jpeg, at + 1);
        if (byte_at(jpeg, at) == marker_prefix && next != stuffed_zero && !is_restart(next))
            return at;
    }
    return jpeg.size();
}

// libjpeg decodes a JPEG file cut short inside its compressed data without failing: it
// warns and paints the rest grey. So the segments are followed up to the end-of-image
// marker, skipping what they hold, which may itself contain that marker's bytes.
bool reaches_end_of_image(QByteArrayView jpeg) {
    qsizetype at = 2; // past the start-of-image marker
    while (at + 1 < jpeg.size()) {
        if (byte_at(jpeg, at) != marker_prefix)
            return false;
        const uchar marker = byte_at(jpeg, at + 1);
        if (marker == end_of_image)
            return true;
        if (marker == marker_prefix) { // a fill byte before the marker
            ++at;
            continue;
        }
        if (marker == temporary || is_restart(marker)) { // markers without a segment
            at += 2;
            continue;
        }
        if (at + 3 >= jpeg.size())
            return false;
        at += 2 + (byte_at(jpeg, at + 2) << 8 | byte_at(jpeg, at + 3));
        if (marker == start_of_scan)
            at = end_of_compressed_data(jpeg, at);
    }
    return false;
}

// Sets `reader` to pick its image plugin by `bytes`, the data it reads. JPEG data goes to
// Qt's JPEG plugin by name: left to search, the reader would load every installed image
// plugin and ask each in turn, and each plugin loaded stays in the program's memory.
void choose_decoder(QImageReader& reader, QByteArrayView bytes) {
    if (bytes.startsWith(jpeg_signature)) {
        reader.setFormat("jpeg");
        reader.setAutoDetectImageFormat(false);
    } else {
        reader.setDecideFormatFromContent(true);
    }
}

DecodedLogo decode_bytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    choose_decoder(reader, bytes);
    if (!reader.canRead())
        return unreadable("not a readable image");
    if (reader.format() == "jpeg" && !reaches_end_of_image(bytes))
        return unreadable("the JPEG data is cut short");
    const QSize size = reader.size();
    if (size.isValid() && exceeds_allocation_limit(size))
        return unreadable(QString("%1x%2 pixels need more than %3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(megabytes_of_limit()));
    const QImage image = reader.read();
    if (image.isNull())
        return unreadable(reader.errorString());
    return {LogoStatus::ok, image, {}};
}

} // namespace

// QImageReader's limit is in megabytes; zero means none.
qint64 allocation_limit_bytes() {
    const qint64 megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? megabytes * 1024 * 1024 : std::numeric_limits<qint64>::max();
}

QString megabytes_of_limit() {
    return QString::number(QImageReader::allocationLimit()) + " MB";
}

bool exceeds_allocation_limit(QSize size) {
    return qint64(size.width()) * size.height() * bytes_per_pixel > allocation_limit_bytes();
}

DecodedLogo decode_logo(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isDir())
        return unreadable("it is a directory");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    if (file.size() == 0)
        return unreadable("the file is empty");
    if (file.size() > allocation_limit_bytes())
        return unreadable("the file holds more than " + megabytes_of_limit());
    return decode_bytes(file.readAll());
}
