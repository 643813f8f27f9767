/*
 * Moves a rectangle of pixels row by row: PutPixelRows picks the source row and hands it to
 * BlendRow or CopyRow. BlendRow takes groups of four through SSE2 where that is compiled in and
 * leaves the rest to BlendOne. The two blends must agree bit for bit, or a pixel's result would
 * depend on its column.
 */
#include "engine/render/PixelRows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {
using Pixel = std::uint32_t;

// Channel 200 at alpha 128 over 100 gives (200 * 128 >> 8) + (100 * 127 >> 8) = 100 + 49 = 149.
// The early returns matter because the formula loses a little at the ends: at alpha 255 a source
// channel of 255 would come out as 254.
Pixel BlendOne(Pixel s, Pixel d) {
  const Pixel a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  Pixel out = 0;
  for (int shift = 0; shift < 24; shift += 8)
    out |= ((((s >> shift) & 255) * a >> 8) + (((d >> shift) & 255) * (255 - a) >> 8)) << shift;
  return out | (((a * 255 >> 8) + ((d >> 24) * (255 - a) >> 8)) << 24);
}

#if defined(__SSE2__)
// Four pixels blended as BlendOne blends each.
__m128i BlendFour(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i a = _mm_srli_epi32(s, 24);
  const __m128i clear = _mm_cmpeq_epi32(a, zero);
  const __m128i solid = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
  // 16-bit lanes B G R A per pixel: the source's weight a for colour and 255 for alpha, the
  // destination's 255 - a for all four.
  const __m128i pairs = _mm_or_si128(a, _mm_slli_epi32(a, 16));
  // The low half serves pixels 0 and 1, the high half pixels 2 and 3, each alpha repeated over
  // four lanes.
  const __m128i aLo = _mm_unpacklo_epi32(pairs, pairs), aHi = _mm_unpackhi_epi32(pairs, pairs);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(255);
  const auto half = [&](__m128i s16, __m128i d16, __m128i a16) {
    // A product is at most 255 * 255 = 65025, which fits an unsigned 16-bit lane, so the low half
    // of the multiplication is exact.
    const __m128i fromSource = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a16, alphaLane)), 8);
    // For a in 0 to 255, a ^ 255 equals 255 - a.
    const __m128i fromDestination = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a16, full)), 8);
    return _mm_add_epi16(fromSource, fromDestination);
  };
  __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), aLo),
                                 half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), aHi));
  // These two selections stand in for BlendOne's early returns, pixel by pixel.
  out = _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
  return _mm_or_si128(_mm_andnot_si128(solid, out), _mm_and_si128(solid, s));
}
#endif

// One row: dst[x] takes src[x], or src[width - 1 - x] when mirrored.
void BlendRow(const Pixel* src, Pixel* dst, int width, bool mirrored) {
  int x = 0;
#if defined(__SSE2__)
  for (; x + 4 <= width; x += 4) {
    // With width 10 and x 0, a mirrored row loads src[6..9] and the shuffle reverses them, so
    // dst[0] gets src[9].
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mirrored ? src + width - 4 - x : src + x));
    if (mirrored) s = _mm_shuffle_epi32(s, _MM_SHUFFLE(0, 1, 2, 3));
    const __m128i a = _mm_srli_epi32(s, 24);
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128()));
    // All 16 byte flags set means four transparent pixels, so the destination is neither read nor
    // written.
    if (clear == 0xFFFF) continue;
    auto* out = reinterpret_cast<__m128i*>(dst + x);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xFFFF) {
      _mm_storeu_si128(out, s);
      continue;
    }
    _mm_storeu_si128(out, BlendFour(s, _mm_loadu_si128(out)));
  }
#endif
  // Takes the last zero to three pixels, or the whole row without SSE2.
  for (; x < width; ++x) dst[x] = BlendOne(mirrored ? src[width - 1 - x] : src[x], dst[x]);
}

void CopyRow(const Pixel* src, Pixel* dst, int width, bool mirrored) {
  if (!mirrored) {
    std::memcpy(dst, src, static_cast<std::size_t>(width) * sizeof(Pixel));
    return;
  }
  for (int x = 0; x < width; ++x) dst[x] = src[width - 1 - x];
}
}  // namespace

void PutPixelRows(const std::uint8_t* src, int srcPitch, std::uint8_t* dst, int dstPitch, int width, int height,
                  bool blend, bool mirrorX, bool mirrorY) {
  if (width <= 0 || height <= 0) return;
  for (int y = 0; y < height; ++y) {
    const int from = mirrorY ? height - 1 - y : y;
    // The row offset is widened before multiplying so that it cannot overflow int.
    const auto* s = reinterpret_cast<const Pixel*>(src + static_cast<std::ptrdiff_t>(from) * srcPitch);
    auto* d = reinterpret_cast<Pixel*>(dst + static_cast<std::ptrdiff_t>(y) * dstPitch);
    if (blend)
      BlendRow(s, d, width, mirrorX);
    else
      CopyRow(s, d, width, mirrorX);
  }
}

}  // namespace engine
