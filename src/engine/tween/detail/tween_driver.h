#pragma once
// The property side of a tween: reads its start when the tween begins, writes the value for an
// eased fraction, and writes the exact final value when the tween completes.

#include "engine/core/detail/recycled.h"

namespace engine {

// The manager makes its drivers in its own recycler's blocks.
class TweenDriver : public Recycled {
 public:
  virtual ~TweenDriver() = default;
  // Once, when the delay has passed (or when a delayed tween is completed early).
  virtual void Begin() = 0;
  virtual void Apply(float eased, bool snapping) = 0;
  virtual void Finish() = 0;
};

}  // namespace engine
