#pragma once
// The hazards' and pick-ups' one-shot sounds, rendered from the synthesiser the first time each
// is asked for and shared from then on.
#include <memory>

#include "engine/audio/audio_clip.h"

namespace game {

class HazardSounds {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  // The mixer resamples, so one rate serves every output.
  static constexpr int kSampleRate = 48000;

  // A short falling zap.
  static Clip Shoot();
  // A rising whoosh.
  static Clip Warp();
  // A bright chime.
  static Clip Pick();
};

}  // namespace game
