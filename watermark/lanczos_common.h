#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

// What both versions of the resampler's passes share.
namespace lanczos {

constexpr int channels = 4; // bytes a pixel: three colours, then alpha
constexpr int alpha_channel = 3;
constexpr int fraction_bits = 22; // of the fixed-point weights
constexpr std::int32_t rounding_bias = 1 << (fraction_bits - 1);

// The input pixels of one pass. Every output pixel reads `count` consecutive input pixels
// from its own first one on. Windows at the edges are shifted inwards and padded with zero
// weights, so that all have one length, and `count` is even, so that the taps come in
// pairs: the window may reach one pixel past the last, where a pass must provide a zero.
struct Taps {
    int count = 0;
    std::vector<int> first;
    std::vector<std::int32_t> weights; // `count` per output pixel, with fraction_bits
};

Taps compute_taps(int in_size, int out_size);

// The image to resize, read row by row with its colours weighted by alpha.
class SourceRows {
public:
    explicit SourceRows(const QImage& source);

    int width() const { return image.width(); }
    int height() const { return image.height(); }
    // Weighting by alpha 255 changes no colour, and the resized alpha of an opaque image
    // stays 255: an opaque image needs neither weighting nor unweighting.
    bool is_opaque() const { return opaque; }
    // Whether the pixels are (blue, green, red, alpha) rather than (red, green, blue, alpha).
    bool has_blue_first() const { return image.format() != QImage::Format_RGBA8888; }

    // Writes the width() pixels of row y to `out`.
    void read(int y, uchar* out) const;

private:
    QImage image;
    bool opaque;
};

// Pixels of four bytes in rows padded for the vertical pass: each row is rounded up to whole
// 16-byte blocks and a spare row follows, the padding all zero. So the pass may read a
// block past the last real pixel and a pair of rows past the last real row. The pixels
// themselves start out undefined, for the horizontal pass to fill.
class Rows {
public:
    static constexpr int block_bytes = 16;

    Rows(int width, int height);

    int width() const { return columns; }
    int height() const { return lines; }
    qsizetype stride() const { return row_bytes; }
    uchar* row(int y) { return bytes.get() + y * row_bytes; }
    const uchar* row(int y) const { return bytes.get() + y * row_bytes; }

private:
    int columns;
    int lines;
    qsizetype row_bytes;
    std::unique_ptr<uchar[]> bytes;
};

// A sum of a pass, from fixed point back to a channel value.
inline uchar clip8(std::int32_t sum) {
    const std::int32_t value = sum >> fraction_bits;
    return uchar(value < 0 ? 0 : value > 255 ? 255 : value);
}

} // namespace lanczos
