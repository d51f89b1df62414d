#pragma once
// Attack, decay, sustain, release: the loudness of a note over its life, linear segments.
#include <cstdint>

namespace engine {

struct Envelope {
  float attack = 0.005f;  // seconds from 0 to full level
  float decay = 0.1f;     // seconds from full level to `sustain`
  float sustain = 0.7f;   // level held while the note is down
  float release = 0.1f;   // seconds from the level at note-off to 0

  // The level `t` seconds into a note held down for `gate` seconds.
  float Level(float t, float gate) const;
  // Level(frame x secondsPerFrame, gate) for `frames` frames from `first`.
  void Levels(float* out, int frames, std::int64_t first, float secondsPerFrame, float gate) const;
  // How long a note held `gate` seconds sounds, release included.
  float Duration(float gate) const { return gate + release; }

 private:
  float Held(float t) const;
};

}  // namespace engine
