/*
 * The source is read as alpha-weighted rows, resampled horizontally into an intermediate buffer,
 * then vertically into the result, and corrected there in place. The passes treat all channels
 * alike. The source's byte order and weighting therefore last until finish(), which asks the same
 * SourceRows what to undo.
 */
#include "lanczos.h"

#include "lanczos_passes.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace lanczos;

namespace {

using UnweightingTable = std::array<std::array<uchar, 256>, 256>;

// [alpha][colour]: 255 * colour / alpha, truncated and clipped; alpha 0 and 255 keep the
// colour as it is.
const UnweightingTable& unweighting_table() {
    static const UnweightingTable table = [] {
        UnweightingTable entries;
        // Filtering can leave a colour above its alpha, hence the clip: 120 at alpha 100 gives
        // 306, stored as 255. A colour of 50 at alpha 100 gives 127.5, stored as 127.
        for (int alpha = 0; alpha < 256; ++alpha)
            for (int colour = 0; colour < 256; ++colour)
                entries[alpha][colour] =
                    alpha == 0 || alpha == 255 ? colour : std::min(255 * colour / alpha, 255);
        return entries;
    }();
    return table;
}

void unpremultiply(uchar* pixels, int width) {
    const UnweightingTable& table = unweighting_table();
    for (int x = 0; x < width; ++x) {
        uchar* pixel = pixels + x * channels;
        const auto& unweighted = table[pixel[alpha_channel]];
        for (int channel = 0; channel < alpha_channel; ++channel)
            pixel[channel] = unweighted[pixel[channel]];
    }
}

void swap_red_and_blue(uchar* pixels, int width) {
    for (int x = 0; x < width; ++x)
        std::swap(pixels[x * channels], pixels[x * channels + 2]);
}

// Turns the resized pixels, in the source's order and weighted by alpha, into plain RGBA.
void finish(QImage& resized, const SourceRows& source) {
    for (int y = 0; y < resized.height(); ++y) {
        uchar* pixels = resized.scanLine(y);
        if (!source.is_opaque())
            unpremultiply(pixels, resized.width());
        if (source.has_blue_first())
            swap_red_and_blue(pixels, resized.width());
    }
}

} // namespace

QImage resize_lanczos3(const QImage& image, int width, int height) {
    if (image.isNull() || width <= 0 || height <= 0)
        return {};
    const SourceRows source(image);
    Rows between(width, source.height());
    resample_horizontally(source, between);
    // Until finish() runs, the bytes may still be blue first and weighted by alpha, whatever this
    // format says.
    QImage resized(width, height, QImage::Format_RGBA8888);
    resample_vertically(between, resized);
    finish(resized, source);
    return resized;
}
