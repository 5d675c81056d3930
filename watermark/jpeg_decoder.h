#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

// JPEG data read by libjpeg itself rather than through Qt's image plugins, so that it may be
// read on any thread at any time, before QApplication exists or while it is being built.
// Either result holds libjpeg's own words for why the data could not be read; libjpeg's
// warnings about damaged data that it reads all the same go to qWarning(), as Qt's do.

struct JpegHeader {
    QSize size;    // invalid when the header could not be read
    QString error; // then: why
};
JpegHeader read_jpeg_header(QByteArrayView jpeg);

struct DecodedJpeg {
    QImage image;  // null when the data could not be decoded
    QString error; // then: why
};
// The image that Qt's JPEG plugin gives for `jpeg`: Grayscale8 for one channel, RGB32 for
// three, and RGB32 for four (CMYK, inverted as Adobe writes it).
DecodedJpeg decode_jpeg(QByteArrayView jpeg);
