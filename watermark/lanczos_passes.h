#pragma once

#include "lanczos_common.h"

// The two passes of the resampler. They come in SSE2 (lanczos_passes_sse2.cpp) and in
// plain C++ (lanczos_passes_plain.cpp), with equal results; CMake builds one of them.
namespace lanczos {

// Each row of `source` to the width of `target`; both have the same height.
void resample_horizontally(const SourceRows& source, Rows& target);

// Each column of `source` to the height of `target`, an image of four bytes a pixel in
// the same order; both have the same width.
void resample_vertically(const Rows& source, QImage& target);

} // namespace lanczos
