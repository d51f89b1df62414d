#pragma once
// Easing curves: map a tween's linear progress in [0, 1] to the eased fraction of its change.

namespace engine {

enum class Ease {
  Linear,
  OutQuad,
  InCubic,
  OutCubic,
};

// The easing of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Exact at both ends: 0 gives 0 and 1 gives 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace engine
