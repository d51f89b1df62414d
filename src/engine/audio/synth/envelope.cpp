#include "engine/audio/synth/envelope.h"

namespace engine {

float Envelope::Level(float t, float gate) const {
  if (t < gate) return Held(t);
  float since = t - gate;
  if (since >= release) return 0.0f;
  return Held(gate) * (1.0f - since / release);
}

void Envelope::Levels(float* out, int frames, std::int64_t first, float secondsPerFrame,
                      float gate) const {
  for (int i = 0; i < frames; ++i) {
    out[i] = Level(static_cast<float>(first + i) * secondsPerFrame, gate);
  }
}

float Envelope::Held(float t) const {
  if (t < attack) return t / attack;
  t -= attack;
  if (t < decay) return 1.0f - (1.0f - sustain) * t / decay;
  return sustain;
}

}  // namespace engine
