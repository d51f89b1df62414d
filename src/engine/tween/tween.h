#pragma once
// A handle to one tween for setting it up and asking after it. It never dangles: once its tween
// has finished or been killed, setters do nothing and IsPlaying answers false.
#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class TweenManager;

class Tween {
 public:
  Tween() = default;

  // Game time before the tween begins; it reads its start value when the delay ends.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // How many times it runs, -1 for endless; each loop restarts from the start value.
  Tween& SetLoops(int count);
  // Rounds the driven values to whole units on the way; the end value is still set exactly.
  Tween& SetSnapping(bool snapping);
  // Runs on real time, through a stopped game clock (feedback of the interface, say).
  Tween& SetRealTime(bool realTime);
  // Runs once when the tween completes, or when it is killed with completion.
  Tween& OnComplete(std::function<void()> call);

  // True from creation (its delay included) until it completes or is killed.
  bool IsPlaying() const;

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}

  TweenManager* manager_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace engine
