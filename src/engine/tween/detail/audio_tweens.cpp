/*
 * Tweens a volume through a getter and a setter that hold a bare pointer to the source, so the
 * source must still exist whenever they are called.
 */
#include "engine/tween/detail/audio_tweens.h"

namespace engine {

Tween TweenVolume(TweenManager& tweens, AudioSource& source, float volume, float duration) {
  AudioSource* s = &source;
  return tweens.To<float>(
      s, [s] { return s->volume(); }, [s](float v) { s->setVolume(v); }, volume, duration);
}

}  // namespace engine
