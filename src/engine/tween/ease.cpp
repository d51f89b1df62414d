/*
 * Evaluates each curve as a plain polynomial without clamping t; at 0.5 OutQuad gives 0.75,
 * InCubic 0.125 and OutCubic 0.875.
 */
#include "engine/tween/ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
  }
  // Reached only by a value that is none of the enumerators, which then eases linearly.
  return t;
}

}  // namespace engine
