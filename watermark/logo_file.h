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

// Reads the image file at `path`, whatever its name says, by its content: JPEG data with
// libjpeg, any other image with Qt's image plugins. Refuses images that would need more
// memory than QImageReader::allocationLimit() before decoding them.
DecodedLogo decode_logo(const QString& path);

// Qt finds its image plugins through the application's plugin folders, and QApplication
// searches for those anew while it is built, unguarded against other threads. A program that
// makes a logo on a worker while QApplication is built holds the plugins back before it
// starts the worker, and lets them go once QApplication exists: until then a logo that needs
// them waits, and a JPEG logo does not. They are not held back unless asked.
void hold_back_image_plugins();
void let_image_plugins_go();
