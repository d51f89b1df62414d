/*
 * Samples key-framed tracks at a given time and measures how long a clip lasts.
 */
#include "engine/ui/animation_clip.h"

#include <algorithm>

namespace engine {

Vec2 AnimationTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const AnimationKey& a = keys[i];
    const AnimationKey& b = keys[i + 1];
    // Strictly less, so a time exactly on b belongs to the next span. With keys at 0 and 2, time
    // 0.5 gives t = 0.25, shaped by the ease of a.
    if (time < b.time) {
      float span = b.time - a.time;
      float t = span > 0 ? (time - a.time) / span : 1.0f;
      return Vec2::Lerp(a.value, b.value, Evaluate(a.ease, t));
    }
  }
  return keys.back().value;
}

float AnimationClip::duration() const {
  float end = 0;
  for (const AnimationTrack& track : tracks) {
    if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
  }
  for (const ActivationKey& key : activations) end = std::max(end, key.time);
  return end;
}

}  // namespace engine
