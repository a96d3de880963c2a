#pragma once
// The blends of premultiplied ARGB pixels written straight into an image, in Cairo's and
// pixman's own arithmetic, so that a layer that writes its pixels itself comes out as Cairo
// would have drawn it.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace common::paint {

inline constexpr std::uint32_t kPairMask = 0x00FF00FFu;

// x * a / 255 on the two channels in bits 0-7 and 16-23, rounded with `half` (0x80 in pixman's
// blends, 0x7F in Cairo's own fills of an opaque colour).
inline std::uint32_t multiplyPair(std::uint32_t pair, std::uint32_t a, std::uint32_t half) {
  const std::uint32_t t = (pair & kPairMask) * a + half * 0x00010001u;
  return ((t + ((t >> 8) & kPairMask)) >> 8) & kPairMask;
}
inline std::uint32_t multiply(std::uint32_t pixel, std::uint32_t a, std::uint32_t half) {
  return multiplyPair(pixel, a, half) | multiplyPair(pixel >> 8, a, half) << 8;
}

// Both of Cairo's blends are, per channel, what lies under times `keep` / 255 (rounded with
// `half`) plus `add`, at most 255: an opaque colour is Cairo's own fill (the colour, or a mix
// with what lies under it, rounded with 0x7F), a translucent one pixman's (the colour times the
// coverage, over what lies under it, rounded with 0x80).
struct Mix {
  std::uint32_t add = 0, keep = 255, half = 0x80;
};
inline Mix pixmanMix(std::uint32_t pixel, unsigned coverage) {
  const std::uint32_t s = coverage >= 255 ? pixel : multiply(pixel, coverage, 0x80);
  return {s, 255 - (s >> 24), 0x80};
}
// A solid colour at a coverage as Cairo fills a path with it.
inline Mix fillMix(std::uint32_t pixel, unsigned coverage) {
  if ((pixel >> 24) == 0xFF) return {multiply(pixel, coverage, 0x7F), 255 - coverage, 0x7F};
  return pixmanMix(pixel, coverage);
}

// In 16-bit lanes, (t + (t >> 8)) >> 8 is the high half of t * 257 for every t below 65536.
inline std::uint32_t mixPixel(std::uint32_t d, const Mix& m) {
#if defined(__SSE2__)
  __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), _mm_setzero_si128());
  v = _mm_add_epi16(_mm_mullo_epi16(v, _mm_set1_epi16(static_cast<short>(m.keep))),
                    _mm_set1_epi16(static_cast<short>(m.half)));
  v = _mm_mulhi_epu16(v, _mm_set1_epi16(257));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(
      _mm_adds_epu8(_mm_packus_epi16(v, v), _mm_cvtsi32_si128(static_cast<int>(m.add)))));
#else
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t t = ((d >> shift) & 0xFF) * m.keep + m.half;
    const std::uint32_t c = ((t + (t >> 8)) >> 8) + ((m.add >> shift) & 0xFF);
    out |= (c < 255 ? c : 255) << shift;
  }
  return out;
#endif
}

#if defined(__x86_64__) && defined(__GNUC__)
// Whether the processor has the eight-pixel lanes (asked once, before main).
extern const bool kWideLanes;
#endif

// One mix over a run of pixels, eight or four at a time where the processor has the lanes.
void mixRow(std::uint32_t* pixels, int count, const Mix& m);

}  // namespace common::paint
