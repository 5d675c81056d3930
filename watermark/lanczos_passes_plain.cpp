/*
 * Each output channel is a fixed-point sum of input bytes times weights, over the window that
 * compute_taps() gives. The horizontal pass gathers a pixel's window from one row, while the
 * vertical pass adds weighted whole rows into a line of sums. The first pass must have filled its
 * target before the second reads it.
 */
#include "lanczos_passes.h"

#include <algorithm>

namespace lanczos {

namespace {

void resample_row(const uchar* in, uchar* out, int out_width, const Taps& taps) {
    for (int x = 0; x < out_width; ++x) {
        const uchar* pixels = in + qsizetype(taps.first[x]) * channels;
        const std::int32_t* weights = &taps.weights[std::size_t(x) * taps.count];
        // Starting at half a unit makes the shift in clip8() round: a sum worth 99.6 becomes 100.1
        // and is cut to 100.
        std::int32_t sums[channels] = {rounding_bias, rounding_bias, rounding_bias, rounding_bias};
        for (int tap = 0; tap < taps.count; ++tap)
            for (int channel = 0; channel < channels; ++channel)
                sums[channel] += pixels[tap * channels + channel] * weights[tap];
        for (int channel = 0; channel < channels; ++channel)
            out[x * channels + channel] = clip8(sums[channel]);
    }
}

} // namespace

void resample_horizontally(const SourceRows& source, Rows& target) {
    const Taps taps = compute_taps(source.width(), target.width());
    // Three pixels resized to three have a window of 3 but a count of 4, so tap 3 reads the spare
    // one.
    std::vector<uchar> row(std::size_t(source.width() + 1) * channels, 0); // a spare pixel
    for (int y = 0; y < target.height(); ++y) {
        source.read(y, row.data());
        resample_row(row.data(), target.row(y), target.width(), taps);
    }
}

// Row by row rather than pixel by pixel: the inner loop runs along a whole row.
void resample_vertically(const Rows& source, QImage& target) {
    const Taps taps = compute_taps(source.height(), target.height());
    const qsizetype row_bytes = qsizetype(target.width()) * channels;
    std::vector<std::int32_t> sums(row_bytes);
    for (int y = 0; y < target.height(); ++y) {
        std::fill(sums.begin(), sums.end(), rounding_bias);
        for (int tap = 0; tap < taps.count; ++tap) {
            // The last tap may land on the zero row that Rows keeps after its lines.
            const uchar* in = source.row(taps.first[y] + tap);
            const std::int32_t weight = taps.weights[std::size_t(y) * taps.count + tap];
            for (qsizetype byte = 0; byte < row_bytes; ++byte)
                sums[byte] += in[byte] * weight;
        }
        uchar* out = target.scanLine(y);
        for (qsizetype byte = 0; byte < row_bytes; ++byte)
            out[byte] = clip8(sums[byte]);
    }
}

} // namespace lanczos
