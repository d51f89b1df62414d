/*
 * Blends, fills and mixes runs of 32-bit ARGB pixels whose colours are premultiplied by alpha.
 * With SSE2 each operation works through groups of four and finishes pixel by pixel; ShadeOver and
 * Blend first try groups of eight where AVX2 is present. The stages share one running index, each
 * starting where the last stopped. Without SSE2 plain loops do the whole job.
 */
#include "engine/render/span_blender.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {

namespace {
std::uint32_t ShadeAt(const int* at, const int* step, int i) {
  auto channel = [&](int k) {
    return static_cast<std::uint32_t>(std::clamp((at[k] + i * step[k]) >> 16, 0, 255));
  };
  std::uint32_t a = channel(3);
  return (a << 24) | (argb::Div255(channel(0) * a) << 16) | (argb::Div255(channel(1) * a) << 8) |
         argb::Div255(channel(2) * a);
}
}  // namespace

#if defined(__SSE2__)
namespace {
#define SPAN_INLINE inline __attribute__((always_inline))

// x / 255 rounded on each 16-bit lane, x up to 255 × 255.
SPAN_INLINE __m128i Div255(__m128i x) {
  // Adding x / 256 before the final shift makes up for dividing by 256 instead of 255. At the top,
  // 65025 + 128 = 65153 still fits an unsigned lane; adding 254 gives 65407, and the shift gives
  // 255. The shifts must be logical, since such values have the sign bit set.
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's 255 - alpha on its four 16-bit lanes, for the low and high pixel pairs.
SPAN_INLINE void Keep(__m128i src, __m128i& low, __m128i& high) {
  __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(src, 24));
  // The value fits the lower half of its 32-bit lane, so copying it to the upper half and then
  // doubling each lane gives one weight per channel.
  keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
  low = _mm_unpacklo_epi32(keep, keep);
  high = _mm_unpackhi_epi32(keep, keep);
}

// Source plus target × (255 - alpha) / 255. A source channel of 100 at alpha 128 over 200 gives
// 100 + 100 = 200. The byte addition wraps, so no source channel may exceed its alpha;
// premultiplied colours keep to that.
SPAN_INLINE __m128i Over(__m128i src, __m128i dst) {
  __m128i zero = _mm_setzero_si128();
  __m128i keepLow, keepHigh;
  Keep(src, keepLow, keepHigh);
  __m128i low = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), keepLow));
  __m128i high = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), keepHigh));
  return _mm_add_epi8(src, _mm_packus_epi16(low, high));
}

// Scales each channel by its factor over 255. `factors` holds 16-bit values of 0 to 255 for two
// pixels, in the order blue, green, red, alpha.
SPAN_INLINE __m128i Times(__m128i src, __m128i factors) {
  __m128i zero = _mm_setzero_si128();
  __m128i low = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), factors));
  __m128i high = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), factors));
  return _mm_packus_epi16(low, high);
}

// Four source pixels over four target pixels, skipping the sums when all are opaque or clear.
SPAN_INLINE void Put4(__m128i src, std::uint32_t* dst) {
  __m128i alpha = _mm_srli_epi32(src, 24);
  int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
  auto* at = reinterpret_cast<__m128i*>(dst);
  // The mask has one bit per byte, so 0xFFFF means all four pixels matched.
  if (opaque == 0xFFFF) {
    _mm_storeu_si128(at, src);
    return;
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) return;
  _mm_storeu_si128(at, Over(src, _mm_loadu_si128(at)));
}

// (a × (256 - f) + b × f) / 256 on every channel; `f` holds each pixel's weight on its lanes.
SPAN_INLINE __m128i Lerp4(__m128i a, __m128i b, __m128i fLow, __m128i fHigh) {
  __m128i zero = _mm_setzero_si128();
  __m128i full = _mm_set1_epi16(256);
  auto half = [&](__m128i x, __m128i y, __m128i f) {
    // With weights of 0 to 256 the sum peaks at 255 × 256 = 65280, which fits an unsigned 16-bit
    // lane. For 100 and 200 at weight 64 it is 19200 + 12800 = 32000, giving 125.
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(x, _mm_sub_epi16(full, f)), _mm_mullo_epi16(y, f));
    return _mm_srli_epi16(sum, 8);
  };
  __m128i low = half(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), fLow);
  __m128i high = half(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), fHigh);
  return _mm_packus_epi16(low, high);
}
// Four pixels' 16.16 values of two channels, clamped to 0 to 255 on 16-bit lanes (low: `a`).
SPAN_INLINE __m128i Clamp2(__m128i a, __m128i b) {
  // The arithmetic shift keeps negative values negative, so they clamp to 0 instead of turning
  // into large numbers.
  __m128i packed = _mm_packs_epi32(_mm_srai_epi32(a, 16), _mm_srai_epi32(b, 16));
  return _mm_min_epi16(_mm_max_epi16(packed, _mm_setzero_si128()), _mm_set1_epi16(255));
}

// The premultiplied words of four pixels' channels.
SPAN_INLINE __m128i ShadeWords(const __m128i* lanes) {
  __m128i zero = _mm_setzero_si128();
  __m128i rg = Clamp2(lanes[0], lanes[1]);
  __m128i ba = Clamp2(lanes[2], lanes[3]);
  // `rg` holds four reds then four greens, `ba` four blues then four alphas. Repeating the alphas
  // in both halves lines them up with either pair.
  __m128i alpha = _mm_unpackhi_epi64(ba, ba);
  __m128i prg = Div255(_mm_mullo_epi16(rg, alpha));
  __m128i pb = Div255(_mm_mullo_epi16(ba, alpha));
  // Each channel is widened to 32 bits and shifted to its place in the word. Alpha comes from `ba`
  // as it stands; the upper half of `pb` is alpha times itself and goes unused.
  __m128i word = _mm_or_si128(_mm_slli_epi32(_mm_unpackhi_epi16(ba, zero), 24),
                              _mm_slli_epi32(_mm_unpacklo_epi16(prg, zero), 16));
  word = _mm_or_si128(word, _mm_slli_epi32(_mm_unpackhi_epi16(prg, zero), 8));
  return _mm_or_si128(word, _mm_unpacklo_epi16(pb, zero));
}

#if defined(__x86_64__)
// Eight pixels at a time where the processor has AVX2: the same sums on each half as the four-wide
// code, so every pixel comes out the same.
#define WIDE_INLINE inline __attribute__((always_inline, target("avx2")))
// Turns AVX2 on for the marked functions alone, so the rest of the code still runs on processors
// without it. Calls to them must be guarded by HasWide.
#define WIDE __attribute__((target("avx2")))

bool HasWide() {
  // The processor is asked once and the answer kept.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// The same rounding as Div255, on sixteen lanes.
WIDE_INLINE __m256i Div255x8(__m256i x) {
  x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

WIDE_INLINE __m256i Over8(__m256i src, __m256i dst) {
  __m256i zero = _mm256_setzero_si256();
  __m256i keep = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(src, 24));
  keep = _mm256_or_si256(keep, _mm256_slli_epi32(keep, 16));
  // AVX2 unpacks and packs within each 128-bit half. Unpacking low and high and then packing the
  // two back therefore restores the pixel order without a permute.
  __m256i keepLow = _mm256_unpacklo_epi32(keep, keep);
  __m256i keepHigh = _mm256_unpackhi_epi32(keep, keep);
  __m256i low = Div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), keepLow));
  __m256i high = Div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), keepHigh));
  return _mm256_add_epi8(src, _mm256_packus_epi16(low, high));
}

// Times for eight pixels; the four factors must be repeated in both halves.
WIDE_INLINE __m256i Times8(__m256i src, __m256i factors) {
  __m256i zero = _mm256_setzero_si256();
  __m256i low = Div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(src, zero), factors));
  __m256i high = Div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(src, zero), factors));
  return _mm256_packus_epi16(low, high);
}

WIDE_INLINE void Put8(__m256i src, std::uint32_t* dst) {
  __m256i alpha = _mm256_srli_epi32(src, 24);
  auto* at = reinterpret_cast<__m256i*>(dst);
  // All 32 mask bits set read as -1 in an int.
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255))) == -1) {
    _mm256_storeu_si256(at, src);
    return;
  }
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256())) == -1) return;
  _mm256_storeu_si256(at, Over8(src, _mm256_loadu_si256(at)));
}

WIDE_INLINE __m256i Clamp2x8(__m256i a, __m256i b) {
  __m256i packed = _mm256_packs_epi32(_mm256_srai_epi32(a, 16), _mm256_srai_epi32(b, 16));
  return _mm256_min_epi16(_mm256_max_epi16(packed, _mm256_setzero_si256()), _mm256_set1_epi16(255));
}

// Each 128-bit half goes through the steps of ShadeWords on its own: pixels 0 to 3 in the lower
// half, 4 to 7 in the upper, so the words come out in order.
WIDE_INLINE __m256i ShadeWords8(const __m256i* lanes) {
  __m256i zero = _mm256_setzero_si256();
  __m256i rg = Clamp2x8(lanes[0], lanes[1]);
  __m256i ba = Clamp2x8(lanes[2], lanes[3]);
  __m256i alpha = _mm256_unpackhi_epi64(ba, ba);
  __m256i prg = Div255x8(_mm256_mullo_epi16(rg, alpha));
  __m256i pb = Div255x8(_mm256_mullo_epi16(ba, alpha));
  __m256i word = _mm256_or_si256(_mm256_slli_epi32(_mm256_unpackhi_epi16(ba, zero), 24),
                                 _mm256_slli_epi32(_mm256_unpacklo_epi16(prg, zero), 16));
  word = _mm256_or_si256(word, _mm256_slli_epi32(_mm256_unpackhi_epi16(prg, zero), 8));
  return _mm256_or_si256(word, _mm256_unpacklo_epi16(pb, zero));
}

// The whole groups of eight; returns how many pixels it drew.
WIDE int ShadeOver8(const int* at, const int* step, std::uint32_t* dst, int count) {
  __m256i lanes[4], steps[4];
  for (int k = 0; k < 4; ++k) {
    // One vector per channel, holding its value at eight neighbouring pixels: at, at + step, up to
    // at + 7 × step. Each round then moves all eight on by 8 × step.
    lanes[k] = _mm256_add_epi32(
        _mm256_set1_epi32(at[k]),
        _mm256_mullo_epi32(_mm256_set1_epi32(step[k]), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    steps[k] = _mm256_set1_epi32(8 * step[k]);
  }
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    Put8(ShadeWords8(lanes), dst + i);
    for (int k = 0; k < 4; ++k) lanes[k] = _mm256_add_epi32(lanes[k], steps[k]);
  }
  return i;
}

// Blends the whole groups of eight and returns how many pixels that was, leaving up to seven to
// the caller. A white tint skips the multiplication.
WIDE int Blend8(const std::uint32_t* src, std::uint32_t* dst, int count, argb::Tint tint) {
  int i = 0;
  if (tint.white()) {
    for (; i + 8 <= count; i += 8) {
      Put8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), dst + i);
    }
    return i;
  }
  auto lane = [](std::uint32_t v) { return static_cast<short>(v); };
  short b = lane(tint.blue()), g = lane(tint.green()), r = lane(tint.red());
  short a = lane(tint.a);
  // Blue comes first because it is the lowest byte of an ARGB word on this little-endian
  // processor.
  __m256i factors = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
  for (; i + 8 <= count; i += 8) {
    Put8(Times8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), factors), dst + i);
  }
  return i;
}
#else
bool HasWide() {
  return false;
}
int ShadeOver8(const int*, const int*, std::uint32_t*, int) {
  return 0;
}
int Blend8(const std::uint32_t*, std::uint32_t*, int, argb::Tint) {
  return 0;
}
#endif
}  // namespace

// Draws `count` gradient pixels over `dst`. `room` is how many words from `dst` on may be read and
// written, which can be more than the span itself.
void SpanBlender::ShadeOver(const int* at, const int* step, std::uint32_t* dst, int count,
                            int room) {
  // Short spans (most of a trail's rows) pay less setting up four lanes than eight.
  int i = count >= 16 && HasWide() ? ShadeOver8(at, step, dst, count) : 0;
  __m128i lanes[4], steps[4];
  for (int k = 0; k < 4; ++k) {
    // Starts at the first pixel the wide code left, or at pixel 0 when it did not run.
    int first = at[k] + i * step[k];
    lanes[k] = _mm_setr_epi32(first, first + step[k], first + 2 * step[k], first + 3 * step[k]);
    steps[k] = _mm_set1_epi32(4 * step[k]);
  }
  for (; i + 4 <= count; i += 4) {
    Put4(ShadeWords(lanes), dst + i);
    for (int k = 0; k < 4; ++k) lanes[k] = _mm_add_epi32(lanes[k], steps[k]);
  }
  // The last one to three pixels go as a masked group of four if the row has space. With count = 6
  // and room = 8, i is 4 and the mask keeps two pixels; the other two words are written back
  // unchanged at most. With room = 7 the loop below draws them singly.
  if (i < count && i + 4 <= room) {
    // Clear words past the span blend to nothing.
    __m128i index = _mm_setr_epi32(0, 1, 2, 3);
    __m128i inside = _mm_cmplt_epi32(index, _mm_set1_epi32(count - i));
    Put4(_mm_and_si128(ShadeWords(lanes), inside), dst + i);
    return;
  }
  for (; i < count; ++i) argb::Put(ShadeAt(at, step, i), dst[i]);
}

// Blends a row of pixels over `dst`, each multiplied by the tint first unless that is white. After
// the wide pass at most one group of four and three single pixels remain.
void SpanBlender::Blend(const std::uint32_t* src, std::uint32_t* dst, int count, argb::Tint tint) {
  int i = HasWide() ? Blend8(src, dst, count, tint) : 0;
  if (tint.white()) {
    for (; i + 4 <= count; i += 4) {
      Put4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), dst + i);
    }
  } else {
    auto lane = [](std::uint32_t v) { return static_cast<short>(v); };
    __m128i factors =
        _mm_set_epi16(lane(tint.a), lane(tint.red()), lane(tint.green()), lane(tint.blue()),
                      lane(tint.a), lane(tint.red()), lane(tint.green()), lane(tint.blue()));
    for (; i + 4 <= count; i += 4) {
      Put4(Times(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), factors), dst + i);
    }
  }
  bool white = tint.white();
  for (; i < count; ++i) argb::Put(white ? src[i] : tint.Apply(src[i]), dst[i]);
}

// One premultiplied colour over a whole run. Its alpha is the same throughout, so the choice is
// made once: clear returns at once, opaque overwrites without reading the target, and the rest is
// blended.
void SpanBlender::Fill(std::uint32_t color, std::uint32_t* dst, int count) {
  std::uint32_t alpha = color >> 24;
  if (alpha == 0) return;
  __m128i src = _mm_set1_epi32(static_cast<int>(color));
  int i = 0;
  if (alpha == 255) {
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), src);
    for (; i < count; ++i) dst[i] = color;
    return;
  }
  for (; i + 4 <= count; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(at, Over(src, _mm_loadu_si128(at)));
  }
  for (; i < count; ++i) dst[i] = argb::Over(color, dst[i]);
}

// Mixes two rows with one weight for all pixels, the share of `b` in 256ths: 0 gives `a` and 256
// gives `b`.
void SpanBlender::Mix(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weight,
                      std::uint32_t* out, int count) {
  __m128i f = _mm_set1_epi16(static_cast<short>(weight));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Lerp4(x, y, f, f));
  }
  for (; i < count; ++i) out[i] = argb::Lerp(a[i], b[i], weight);
}

// Pixel i of the result mixes from[left[i]] and from[right[i]] by weights[i], in 256ths of the
// right one. The indices may jump about, so the four-wide loop collects its pixels one at a time
// before mixing them together.
void SpanBlender::MixPairs(const std::uint32_t* from, const int* left, const int* right,
                           const std::uint32_t* weights, std::uint32_t* out, int count) {
  auto word = [](std::uint32_t v) { return static_cast<int>(v); };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i x = _mm_setr_epi32(word(from[left[i]]), word(from[left[i + 1]]),
                               word(from[left[i + 2]]), word(from[left[i + 3]]));
    __m128i y = _mm_setr_epi32(word(from[right[i]]), word(from[right[i + 1]]),
                               word(from[right[i + 2]]), word(from[right[i + 3]]));
    __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i));
    // Spreads each pixel's weight over its four channel lanes. This needs the weight in the lower
    // 16 bits, which 0 to 256 satisfies.
    f = _mm_or_si128(f, _mm_slli_epi32(f, 16));
    __m128i fLow = _mm_unpacklo_epi32(f, f);
    __m128i fHigh = _mm_unpackhi_epi32(f, f);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Lerp4(x, y, fLow, fHigh));
  }
  for (; i < count; ++i) out[i] = argb::Lerp(from[left[i]], from[right[i]], weights[i]);
}

#else

// `room` is not needed here: single pixels never reach past `count`.
void SpanBlender::ShadeOver(const int* at, const int* step, std::uint32_t* dst, int count,
                            int /*room*/) {
  for (int i = 0; i < count; ++i) argb::Put(ShadeAt(at, step, i), dst[i]);
}

void SpanBlender::Mix(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weight,
                      std::uint32_t* out, int count) {
  for (int i = 0; i < count; ++i) out[i] = argb::Lerp(a[i], b[i], weight);
}

void SpanBlender::MixPairs(const std::uint32_t* from, const int* left, const int* right,
                           const std::uint32_t* weights, std::uint32_t* out, int count) {
  for (int i = 0; i < count; ++i) out[i] = argb::Lerp(from[left[i]], from[right[i]], weights[i]);
}

// The tint is tested once, outside the loop, so untinted rows skip the multiplication.
void SpanBlender::Blend(const std::uint32_t* src, std::uint32_t* dst, int count, argb::Tint tint) {
  bool white = tint.white();
  for (int i = 0; i < count; ++i) argb::Put(white ? src[i] : tint.Apply(src[i]), dst[i]);
}

void SpanBlender::Fill(std::uint32_t color, std::uint32_t* dst, int count) {
  for (int i = 0; i < count; ++i) argb::Put(color, dst[i]);
}

#endif

}  // namespace engine
