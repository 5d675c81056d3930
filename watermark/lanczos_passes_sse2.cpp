#include "lanczos_passes.h"

#include <emmintrin.h>

#include <cstring>

namespace lanczos {

namespace {

// SSE2 multiplies only 16-bit numbers, so every weight is split exactly into
// high * 2^15 + low with 0 <= low < 2^15, and the halves are summed apart:
// sum = (high sum << 15) + low sum. Those 32-bit sums may wrap around on the way, yet
// they come back exact, since the true total fits in 32 bits.
constexpr int split_bits = 15;
constexpr std::int32_t low_mask = (1 << split_bits) - 1;

// The weights of two neighbouring taps, each half as the 16-bit pair [first, second]
// four times: one pair per channel, as _mm_madd_epi16 wants them.
struct SplitPair {
    __m128i low;
    __m128i high;
};

__m128i repeated_pair(std::int32_t first, std::int32_t second) {
    return _mm_set1_epi32(int((std::uint32_t(first) & 0xFFFF) | (std::uint32_t(second) << 16)));
}

std::vector<SplitPair> split_pairs(const Taps& taps) {
    std::vector<SplitPair> pairs(taps.weights.size() / 2);
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        const std::int32_t first = taps.weights[2 * pair];
        const std::int32_t second = taps.weights[2 * pair + 1];
        pairs[pair] = {repeated_pair(first & low_mask, second & low_mask),
                       repeated_pair(first >> split_bits, second >> split_bits)};
    }
    return pairs;
}

// For every pixel j of a source row, pixels j and j + 1 as 16-bit channels, interleaved:
// r_j r_j+1 g_j g_j+1 b_j b_j+1 a_j a_j+1, as _mm_madd_epi16 multiplies them with a pair
// of weights. Made once per row, they serve every window that reads them.
class NeighbourPairs {
    struct Pair {
        __m128i channels;
    };

public:
    explicit NeighbourPairs(int width)
        : blocks((width + 3) / 4)
        , row(std::size_t(blocks * 4 + 1) * channels, 0)
        , pairs(std::size_t(blocks) * 4) {}

    void read(const SourceRows& source, int y) {
        source.read(y, row.data());
        const __m128i zero = _mm_setzero_si128();
        for (int block = 0; block < blocks; ++block) {
            const uchar* pixels = row.data() + block * 4 * channels;
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
            const __m128i next =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + channels));
            const __m128i front = _mm_unpacklo_epi8(here, next);
            const __m128i back = _mm_unpackhi_epi8(here, next);
            Pair* out = &pairs[std::size_t(block) * 4];
            out[0].channels = _mm_unpacklo_epi8(front, zero);
            out[1].channels = _mm_unpackhi_epi8(front, zero);
            out[2].channels = _mm_unpacklo_epi8(back, zero);
            out[3].channels = _mm_unpackhi_epi8(back, zero);
        }
    }

    __m128i at(int pixel) const { return pairs[pixel].channels; }

private:
    int blocks;             // of four pixels
    std::vector<uchar> row; // one spare pixel past the last block, zero
    std::vector<Pair> pairs;
};

// The two half sums of four channel values.
struct HalfSums {
    __m128i low = _mm_set1_epi32(rounding_bias);
    __m128i high = _mm_setzero_si128();
};

void add_pairs(__m128i pairs, const SplitPair& weights, HalfSums& sums) {
    sums.low = _mm_add_epi32(sums.low, _mm_madd_epi16(pairs, weights.low));
    sums.high = _mm_add_epi32(sums.high, _mm_madd_epi16(pairs, weights.high));
}

// Four channel values, before clipping.
__m128i shifted_sums(const HalfSums& sums) {
    const __m128i total = _mm_add_epi32(_mm_slli_epi32(sums.high, split_bits), sums.low);
    return _mm_srai_epi32(total, fraction_bits);
}

void resample_row(const NeighbourPairs& in, uchar* out, int out_width, const Taps& taps,
                  const SplitPair* weights) {
    const int pair_count = taps.count / 2;
    for (int x = 0; x < out_width; ++x) {
        const int first = taps.first[x];
        HalfSums sums;
        for (int pair = 0; pair < pair_count; ++pair, ++weights)
            add_pairs(in.at(first + 2 * pair), *weights, sums);
        const __m128i values = shifted_sums(sums);
        const __m128i clipped = _mm_packus_epi16(_mm_packs_epi32(values, values), values);
        const int pixel = _mm_cvtsi128_si32(clipped);
        std::memcpy(out + qsizetype(x) * channels, &pixel, sizeof pixel);
    }
}

// One 16-byte block of a row, in four parts of four channel values. The parts are
// named rather than indexed by a loop, which keeps them in registers.
struct BlockSums {
    HalfSums first, second, third, fourth;
};

void add_pair_of_rows(const uchar* upper, const uchar* lower, const SplitPair& weights,
                      BlockSums& sums) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper));
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower));
    const __m128i front = _mm_unpacklo_epi8(above, below);
    const __m128i back = _mm_unpackhi_epi8(above, below);
    add_pairs(_mm_unpacklo_epi8(front, zero), weights, sums.first);
    add_pairs(_mm_unpackhi_epi8(front, zero), weights, sums.second);
    add_pairs(_mm_unpacklo_epi8(back, zero), weights, sums.third);
    add_pairs(_mm_unpackhi_epi8(back, zero), weights, sums.fourth);
}

__m128i clipped_block(const BlockSums& sums) {
    const __m128i front = _mm_packs_epi32(shifted_sums(sums.first), shifted_sums(sums.second));
    const __m128i back = _mm_packs_epi32(shifted_sums(sums.third), shifted_sums(sums.fourth));
    return _mm_packus_epi16(front, back);
}

// Stores the first `bytes` bytes of a block: the last block of a row may be partial.
void store_block(__m128i block, uchar* out, qsizetype bytes) {
    if (bytes >= Rows::block_bytes) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
        return;
    }
    alignas(16) uchar whole[Rows::block_bytes];
    _mm_store_si128(reinterpret_cast<__m128i*>(whole), block);
    std::memcpy(out, whole, bytes);
}

} // namespace

void resample_horizontally(const SourceRows& source, Rows& target) {
    const Taps taps = compute_taps(source.width(), target.width());
    const std::vector<SplitPair> weights = split_pairs(taps);
    NeighbourPairs pairs(source.width());
    for (int y = 0; y < target.height(); ++y) {
        pairs.read(source, y);
        resample_row(pairs, target.row(y), target.width(), taps, weights.data());
    }
}

// Block by block along the rows: each block sums its taps' rows in registers.
void resample_vertically(const Rows& source, QImage& target) {
    const Taps taps = compute_taps(source.height(), target.height());
    const std::vector<SplitPair> weights = split_pairs(taps);
    const int pair_count = taps.count / 2;
    const qsizetype row_bytes = qsizetype(target.width()) * channels;
    const qsizetype stride = source.stride();
    for (int y = 0; y < target.height(); ++y) {
        const uchar* top = source.row(taps.first[y]);
        const SplitPair* row_weights = &weights[std::size_t(y) * pair_count];
        uchar* out = target.scanLine(y);
        for (qsizetype block = 0; block < row_bytes; block += Rows::block_bytes) {
            BlockSums sums;
            for (int pair = 0; pair < pair_count; ++pair) {
                const uchar* upper = top + 2 * pair * stride + block;
                add_pair_of_rows(upper, upper + stride, row_weights[pair], sums);
            }
            store_block(clipped_block(sums), out + block, row_bytes - block);
        }
    }
}

} // namespace lanczos
