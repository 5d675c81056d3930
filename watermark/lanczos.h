#pragma once

#include <QImage>

// Resizes `image` to exactly width x height with a three-lobed Lanczos filter, computing
// what Pillow's Image.resize(size, Image.LANCZOS) computes for an RGBA image: colours
// weighted by alpha, a horizontal then a vertical pass on 8-bit channels with fixed-point
// weights. Any format is taken; the result is QImage::Format_RGBA8888 (not premultiplied).
// A null source or a size that is not positive gives a null image.
QImage resize_lanczos3(const QImage& image, int width, int height);
