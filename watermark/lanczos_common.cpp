#include "lanczos_common.h"

#include <QSysInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace lanczos {

namespace {

constexpr double lobes = 3.0;

double sinc(double x) {
    if (x == 0.0)
        return 1.0;
    const double angle = std::numbers::pi * x;
    return std::sin(angle) / angle;
}

double lanczos3(double x) {
    return std::abs(x) < lobes ? sinc(x) * sinc(x / lobes) : 0.0;
}

struct Filter {
    double scale;        // input pixels per output pixel
    double filter_scale; // how far the kernel is stretched: only when reducing
    double support;      // the kernel's reach, in input pixels
};

Filter filter_for(int in_size, int out_size) {
    const double scale = double(in_size) / out_size;
    const double filter_scale = std::max(scale, 1.0);
    return {scale, filter_scale, lobes * filter_scale};
}

std::int32_t to_fixed_point(double weight) {
    return std::int32_t(std::lround(weight * (1 << fraction_bits)));
}

// Writes the weights of input pixels [begin, end) for the output pixel centred on
// `center`, normalised to sum to one: pixels beyond the edges are left out. `exact` holds
// at least end - begin doubles.
void put_weights(const Filter& filter, double center, int begin, int end, double* exact,
                 std::int32_t* weights) {
    double sum = 0.0;
    for (int in = begin; in < end; ++in) {
        exact[in - begin] = lanczos3((in - center + 0.5) / filter.filter_scale);
        sum += exact[in - begin];
    }
    for (int in = begin; in < end; ++in)
        weights[in - begin] = to_fixed_point(exact[in - begin] / sum);
}

// The input pixels [begin, end) that the output pixel centred on `center` reads.
struct Span {
    double center;
    int begin;
    int end;
};

Span span_of(const Filter& filter, int out, int in_size) {
    const double center = (out + 0.5) * filter.scale;
    return {center, std::max(int(center - filter.support + 0.5), 0),
            std::min(int(center + filter.support + 0.5), in_size)};
}

bool all_opaque(const QImage& rgba8888) {
    const int width = rgba8888.width();
    std::uint32_t all_pixels = 0xFFFFFFFF;
    for (int y = 0; y < rgba8888.height(); ++y) {
        const uchar* pixels = rgba8888.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, pixels + x * channels, sizeof pixel);
            all_pixels &= pixel;
        }
    }
    uchar all_channels[channels];
    std::memcpy(all_channels, &all_pixels, sizeof all_pixels);
    return all_channels[alpha_channel] == 255;
}

// colour * alpha / 255, rounded to nearest.
uchar weighted_by_alpha(unsigned colour, unsigned alpha) {
    const unsigned product = colour * alpha + 128;
    return uchar((product + (product >> 8)) >> 8);
}

qsizetype padded_row_bytes(int width) {
    const qsizetype bytes = qsizetype(width) * channels;
    return (bytes + Rows::block_bytes - 1) / Rows::block_bytes * Rows::block_bytes;
}

// Whether each pixel of `format` is, in memory, three colour bytes and then alpha. On a
// little-endian machine ARGB32 and RGB32 are (blue, green, red, alpha): the passes treat
// all colours alike, so they may resize those as they are, saving a conversion.
bool has_alpha_last(QImage::Format format) {
    if (format == QImage::Format_RGBA8888)
        return true;
    const bool little_endian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    return little_endian && (format == QImage::Format_ARGB32 || format == QImage::Format_RGB32);
}

} // namespace

Taps compute_taps(int in_size, int out_size) {
    const Filter filter = filter_for(in_size, out_size);
    std::vector<Span> spans(out_size);
    int window = 0;
    for (int out = 0; out < out_size; ++out) {
        spans[out] = span_of(filter, out, in_size);
        window = std::max(window, spans[out].end - spans[out].begin);
    }
    Taps taps;
    taps.count = (window + 1) / 2 * 2;
    taps.first.resize(out_size);
    taps.weights.assign(std::size_t(out_size) * taps.count, 0);
    std::vector<double> exact(window);
    for (int out = 0; out < out_size; ++out) {
        const Span span = spans[out];
        const int first = std::min(span.begin, in_size - window);
        taps.first[out] = first;
        put_weights(filter, span.center, span.begin, span.end, exact.data(),
                    &taps.weights[std::size_t(out) * taps.count + (span.begin - first)]);
    }
    return taps;
}

SourceRows::SourceRows(const QImage& source)
    : image(has_alpha_last(source.format()) ? source
                                            : source.convertToFormat(QImage::Format_RGBA8888))
    , opaque(!source.hasAlphaChannel() || all_opaque(image)) {}

void SourceRows::read(int y, uchar* out) const {
    const uchar* in = image.constScanLine(y);
    const int pixels = width();
    if (opaque) {
        std::memcpy(out, in, std::size_t(pixels) * channels);
        return;
    }
    for (int x = 0; x < pixels; ++x) {
        const uchar* pixel = in + x * channels;
        const uchar alpha = pixel[alpha_channel];
        for (int channel = 0; channel < alpha_channel; ++channel)
            out[x * channels + channel] = weighted_by_alpha(pixel[channel], alpha);
        out[x * channels + alpha_channel] = alpha;
    }
}

Rows::Rows(int width, int height)
    : columns(width)
    , lines(height)
    , row_bytes(padded_row_bytes(width))
    , bytes(new uchar[std::size_t(row_bytes) * (height + 1)]) {
    const qsizetype pixel_bytes = qsizetype(width) * channels;
    for (int y = 0; y < height; ++y)
        std::memset(row(y) + pixel_bytes, 0, row_bytes - pixel_bytes);
    std::memset(row(height), 0, row_bytes);
}

} // namespace lanczos
