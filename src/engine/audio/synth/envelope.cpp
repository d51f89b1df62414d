#include "engine/audio/synth/envelope.h"

#include <algorithm>
#include <cstdint>

namespace engine {

float Envelope::Level(float t, float gate) const {
  if (t < gate) return Held(t);
  float since = t - gate;
  if (since >= release) return 0.0f;
  return Held(gate) * (1.0f - since / release);
}

namespace {

// out[i] = level(frame i's seconds) for i in [begin, end).
template <typename Level>
void FillLevels(float* out, int begin, int end, std::int64_t first, float secondsPerFrame,
                Level level) {
  for (int i = begin; i < end; ++i) out[i] = level(static_cast<float>(first + i) * secondsPerFrame);
}

}  // namespace

// Time only grows along the block, so each stage is one run of frames, found by halving with the
// same tests as Level; each level is worked out with the same operations as Level.
void Envelope::Levels(float* out, int frames, std::int64_t first, float secondsPerFrame,
                      float gate) const {
  auto time = [&](int i) { return static_cast<float>(first + i) * secondsPerFrame; };
  auto until = [&](int from, auto holds) {
    // Most blocks lie in one stage: its ends settle it without halving.
    if (from == frames || !holds(time(from))) return from;
    if (holds(time(frames - 1))) return frames;
    int below = from + 1, above = frames - 1;
    while (below < above) {
      int middle = below + (above - below) / 2;
      if (holds(time(middle))) {
        below = middle + 1;
      } else {
        above = middle;
      }
    }
    return below;
  };
  const float a = attack, d = decay, s = sustain, r = release;
  const int rising = until(0, [&](float t) { return t < gate && t < a; });
  FillLevels(out, 0, rising, first, secondsPerFrame, [=](auto t) { return t / a; });
  const int falling = until(rising, [&](float t) { return t < gate && t - a < d; });
  FillLevels(out, rising, falling, first, secondsPerFrame,
             [=](auto t) { return 1.0f - (1.0f - s) * (t - a) / d; });
  const int held = until(falling, [&](float t) { return t < gate; });
  std::fill(out + falling, out + held, s);
  const int releasing = until(held, [&](float t) { return t - gate < r; });
  const float level = Held(gate);
  FillLevels(out, held, releasing, first, secondsPerFrame,
             [=](auto t) { return level * (1.0f - (t - gate) / r); });
  std::fill(out + releasing, out + frames, 0.0f);
}

float Envelope::Held(float t) const {
  if (t < attack) return t / attack;
  t -= attack;
  if (t < decay) return 1.0f - (1.0f - sustain) * t / decay;
  return sustain;
}

}  // namespace engine
