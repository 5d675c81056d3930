#pragma once

#include "watermark.h"

#include <QImage>
#include <QString>

struct DecodedLogo {
    LogoStatus status = LogoStatus::missing;
    QImage image;   // when ok: in the format it was decoded to
    QString reason; // when unreadable: why, in words
};

// Reads the image file at `path`, whatever its name says, by its content. Refuses images
// that would need more memory than QImageReader::allocationLimit() before decoding them.
DecodedLogo decode_logo(const QString& path);
