#pragma once
// Writes a text revealed from left to right; the characters not yet revealed show random digits
// drawn from the scene's generator, so a seed replays the same animation.
#include <functional>
#include <string>

#include "engine/core/random.h"
#include "engine/tween/detail/tween_driver.h"

namespace engine {

class ScrambleTextDriver : public TweenDriver {
 public:
  ScrambleTextDriver(std::function<void(const std::string&)> set, std::string text, Random& random);

  void Begin() override {}
  void Apply(float eased, bool snapping) override;
  void Finish() override { set_(text_); }

 private:
  std::function<void(const std::string&)> set_;
  std::string text_;
  std::string shown_;  // reused every frame
  Random& random_;
};

}  // namespace engine
