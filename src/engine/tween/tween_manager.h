#pragma once
// Runs every tween of the scene on game time, once per frame, in creation order (a later tween
// on the same property wins). Tweens die with their target's object; a paused clock holds them,
// except those set to run on real time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/frame_hook.h"
#include "engine/core/random.h"
#include "engine/core/vec3.h"
#include "engine/tween/detail/shake_driver.h"
#include "engine/tween/detail/tween_driver.h"
#include "engine/tween/detail/value_driver.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_target.h"

namespace engine {

class TweenManager : public FrameHook {
 public:
  // Shakes and text scrambles draw from the scene's generator.
  explicit TweenManager(Random& random) : random_(random) {}
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Any float, Vec2, Vec3 or Color, from its value when the tween begins to `end`.
  template <class T>
  Tween To(TweenTarget target, std::type_identity_t<std::function<T()>> get,
           std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    return Add(std::move(target),
               MakeDriver<ValueDriver<T>>(std::move(get), std::move(set), std::nullopt, end),
               duration, kDefaultEase);
  }
  // The same from a given start value; needs no getter.
  template <class T>
  Tween FromTo(TweenTarget target, T from, T end, float duration,
               std::type_identity_t<std::function<void(T)>> set) {
    return Add(std::move(target), MakeDriver<ValueDriver<T>>(nullptr, std::move(set), from, end),
               duration, kDefaultEase);
  }
  // An angle in degrees, turning the shortest way to `end`.
  Tween ToAngle(TweenTarget target, std::function<float()> get, std::function<void(float)> set,
                float end, float duration);
  // Punches and shakes run linearly in time unless given an easing.
  Tween Punch(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set,
              Vec3 punch, float duration, int vibrato, float elasticity);
  Tween Shake(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set,
              const ShakeSettings& settings);
  // Reveals `text` from left to right over scrambled digits.
  Tween ScrambleText(TweenTarget target, std::function<void(const std::string&)> set,
                     std::string text, float duration);
  Tween Add(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration, Ease ease);

  // Kills every tween of the target and answers how many. Completing sets each one's end value
  // and runs its completion call; tweens those calls start are left running.
  int Kill(const void* key, bool complete = false);
  bool IsPlaying(const void* key) const;
  std::size_t playingCount() const;

  void OnTweens(float deltaTime, float realDelta) override;
  // Both clocks alike, as they run at a time scale of 1.
  void OnTweens(float deltaTime) { OnTweens(deltaTime, deltaTime); }

 private:
  friend class Tween;
  struct Slot {
    Slot(std::uint64_t id_, TweenTarget target_, std::unique_ptr<TweenDriver> driver_,
         float duration_, Ease ease_)
        : id(id_),
          target(std::move(target_)),
          driver(std::move(driver_)),
          duration(duration_),
          ease(ease_) {}
    std::uint64_t id;
    TweenTarget target;
    std::unique_ptr<TweenDriver> driver;
    std::function<void()> onComplete;
    float duration;
    float delay = 0;
    float elapsed = 0;
    Ease ease;
    int loops = 1;
    int loopsDone = 0;
    bool snapping = false;
    bool realTime = false;
    bool started = false;
    bool dead = false;
  };
  // Drivers live in the manager's own blocks, so a steady stream of tweens allocates nothing.
  template <class D, class... Args>
  std::unique_ptr<D> MakeDriver(Args&&... args) {
    return std::unique_ptr<D>(new (blocks_) D(std::forward<Args>(args)...));
  }
  Slot* Find(std::uint64_t id);
  const Slot* Find(std::uint64_t id) const;
  bool Playing(const Slot& slot) const { return !slot.dead && slot.target.alive(); }
  void Advance(std::size_t index, float deltaTime);
  // Sets the end value and runs the completion call; the slot may move during the call.
  void Complete(std::size_t index);
  void MarkDead(Slot& slot);
  void Compact();

  Random& random_;
  BlockRecycler blocks_;
  std::vector<Slot> slots_;  // ordered by id; dead slots are dropped between frames
  std::uint64_t next_id_ = 1;
  bool has_dead_ = false;
};

}  // namespace engine
