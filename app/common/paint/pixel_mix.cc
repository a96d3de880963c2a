/*
 * Applies one Mix to a run of pixels in place: eight at a time with AVX2, then four with SSE2,
 * then singly through mixPixel. The stages share the index i, each starting where the last
 * stopped, and do the same arithmetic, so a pixel's result does not depend on which stage reaches
 * it.
 */
#include "common/paint/pixel_mix.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace common::paint {
namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// Built for AVX2 whatever the rest of the file targets, so call it only when kWideLanes is true.
// Returns the number of pixels done, a multiple of 8.
__attribute__((target("avx2"))) int mixRowWide(std::uint32_t* pixels, int count, const Mix& m) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i k = _mm256_set1_epi16(static_cast<short>(m.keep));
  const __m256i h = _mm256_set1_epi16(static_cast<short>(m.half));
  const __m256i c = _mm256_set1_epi32(static_cast<int>(m.add));
  // With keep 127 and half 0x80, a channel of 200 gives t = 200 * 127 + 128 = 25528, and the high
  // half of t * 257 is 100. t peaks at 255 * 255 + 128 = 65153, which still fits an unsigned
  // 16-bit lane.
  const __m256i by257 = _mm256_set1_epi16(257);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    auto* at = reinterpret_cast<__m256i*>(pixels + i);
    const __m256i d = _mm256_loadu_si256(at);
    // Unpacking and packing stay within each 128-bit half, so the pixels keep their places.
    __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), k), h);
    __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), k), h);
    low = _mm256_mulhi_epu16(low, by257);
    high = _mm256_mulhi_epu16(high, by257);
    _mm256_storeu_si256(at, _mm256_adds_epu8(_mm256_packus_epi16(low, high), c));
  }
  return i;
}
#endif

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__)
// Before main, the processor model may not be read yet: read it first.
const bool kWideLanes = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#endif

void mixRow(std::uint32_t* pixels, int count, const Mix& m) {
  // With nothing kept the blend comes to `add` alone, so the pixels need not be read.
  if (m.keep == 0) {
    std::fill(pixels, pixels + count, m.add);
    return;
  }
  int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  // A run of 21 pixels goes 16 here, 4 in the next loop and 1 in the last.
  if (kWideLanes && count >= 8) i = mixRowWide(pixels, count, m);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<short>(m.keep));
  const __m128i h = _mm_set1_epi16(static_cast<short>(m.half));
  const __m128i c = _mm_set1_epi32(static_cast<int>(m.add));
  const __m128i by257 = _mm_set1_epi16(257);
  for (; i + 4 <= count; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(pixels + i);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i low =
        _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k), h), by257);
    const __m128i high =
        _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k), h), by257);
    _mm_storeu_si128(at, _mm_adds_epu8(_mm_packus_epi16(low, high), c));
  }
#endif
  for (; i < count; ++i) pixels[i] = mixPixel(pixels[i], m);
}

}  // namespace common::paint
