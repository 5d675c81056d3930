#pragma once

#include "watermark.h"

#include <QImage>
#include <QString>

struct DecodedLogo {
    LogoStatus status = LogoStatus::missing;
    QImage image;   // when ok: in the format it was decoded to
    QString reason; // when unreadable: why, in words
};

// QImageReader::allocationLimit() in bytes, and in words.
qint64 allocation_limit_bytes();
QString megabytes_of_limit();
// Whether an RGBA image of `size` needs more memory than that limit.
bool exceeds_allocation_limit(QSize size);

// Reads the image file at `path`, whatever its name says, by its content. Refuses images
// that would need more memory than QImageReader::allocationLimit() before decoding them.
DecodedLogo decode_logo(const QString& path);
