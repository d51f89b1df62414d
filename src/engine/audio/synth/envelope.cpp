#include "engine/audio/synth/envelope.h"

namespace engine {

float Envelope::Level(float t, float gate) const {
  if (t < gate) return Held(t);
  float since = t - gate;
  if (since >= release) return 0.0f;
  return Held(gate) * (1.0f - since / release);
}

// Time only grows along the block, so each stage is one run of frames, each worked out with the
// same operations as Level.
void Envelope::Levels(float* out, int frames, std::int64_t first, float secondsPerFrame,
                      float gate) const {
  auto time = [&](int i) { return static_cast<float>(first + i) * secondsPerFrame; };
  int i = 0;
  for (; i < frames && time(i) < gate && time(i) < attack; ++i) out[i] = time(i) / attack;
  for (; i < frames && time(i) < gate && time(i) - attack < decay; ++i) {
    out[i] = 1.0f - (1.0f - sustain) * (time(i) - attack) / decay;
  }
  for (; i < frames && time(i) < gate; ++i) out[i] = sustain;
  const float held = Held(gate);
  for (; i < frames && time(i) - gate < release; ++i) {
    out[i] = held * (1.0f - (time(i) - gate) / release);
  }
  for (; i < frames; ++i) out[i] = 0.0f;
}

float Envelope::Held(float t) const {
  if (t < attack) return t / attack;
  t -= attack;
  if (t < decay) return 1.0f - (1.0f - sustain) * t / decay;
  return sustain;
}

}  // namespace engine
