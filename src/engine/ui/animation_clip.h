#pragma once
// A short interface animation: key frames of a property of the animator's object or of a
// descendant (named by a child path, "" for the object itself), and activation switches at
// given times (a showing clip activates its panel at 0, a hiding clip deactivates it at its
// end).
#include <string>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/tween/ease.h"

namespace engine {

enum class AnimatedProperty {
  AnchoredPosition,
  // The alpha of the target's CanvasGroup (value.x).
  GroupAlpha,
  // The target's local x and y scale.
  Scale,
};

struct AnimationKey {
  float time = 0;
  Vec2 value;
  // The curve from this key to the next.
  Ease ease = Ease::Linear;
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::AnchoredPosition;
  // In order of time.
  std::vector<AnimationKey> keys;

  // Holds the first value before the first key and the last after the last.
  Vec2 Sample(float time) const;
};

struct ActivationKey {
  float time = 0;
  std::string path;
  bool active = true;
};

struct AnimationClip {
  std::vector<AnimationTrack> tracks;
  std::vector<ActivationKey> activations;

  // The time of the last key or switch.
  float duration() const;
};

}  // namespace engine
