/*
 * Holds each tween in a slot and steps it through its driver. The factory methods wrap the
 * callbacks in a driver and pass it to Add; each frame OnTweens calls Advance, which begins the
 * driver, applies eased progress, or hands over to Complete. Finished and killed slots are only
 * marked dead, and Compact drops them at the start and end of OnTweens. Loops therefore go by
 * index up to a count taken beforehand: appending may move slots but does not renumber them.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <utility>

#include "engine/tween/detail/angle_driver.h"
#include "engine/tween/detail/punch_driver.h"
#include "engine/tween/detail/scramble_text_driver.h"

namespace engine {

Tween TweenManager::ToAngle(TweenTarget target, std::function<float()> get,
                            std::function<void(float)> set, float end, float duration) {
  return Add(std::move(target), MakeDriver<AngleDriver>(std::move(get), std::move(set), end),
             duration, kDefaultEase);
}

Tween TweenManager::Punch(TweenTarget target, std::function<Vec3()> get,
                          std::function<void(Vec3)> set, Vec3 punch, float duration, int vibrato,
                          float elasticity) {
  // The duration goes in twice: the driver gets it for its own use, the slot for timing.
  auto driver =
      MakeDriver<PunchDriver>(std::move(get), std::move(set), punch, duration, vibrato, elasticity);
  return Add(std::move(target), std::move(driver), duration, Ease::Linear);
}

Tween TweenManager::Shake(TweenTarget target, std::function<Vec3()> get,
                          std::function<void(Vec3)> set, const ShakeSettings& settings) {
  auto driver = MakeDriver<ShakeDriver>(std::move(get), std::move(set), settings, random_, blocks_);
  return Add(std::move(target), std::move(driver), settings.duration, Ease::Linear);
}

Tween TweenManager::ScrambleText(TweenTarget target, std::function<void(const std::string&)> set,
                                 std::string text, float duration) {
  auto driver = MakeDriver<ScrambleTextDriver>(std::move(set), std::move(text), random_);
  return Add(std::move(target), std::move(driver), duration, kDefaultEase);
}

Tween TweenManager::Add(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration,
                        Ease ease) {
  // Ids only grow and slots are appended, which keeps slots_ sorted for the binary search in Find.
  std::uint64_t id = next_id_++;
  slots_.emplace_back(id, std::move(target), std::move(driver), duration, ease);
  return Tween(this, id);
}

int TweenManager::Kill(const void* key, bool complete) {
  int killed = 0;
  for (std::size_t i = 0, n = slots_.size(); i < n; ++i) {
    Slot& slot = slots_[i];
    if (slot.dead || slot.target.key != key) continue;
    // The owner is gone, so its setter must not run: the slot is dropped without completing and is
    // not counted.
    if (!slot.target.alive()) {
      MarkDead(slot);
      continue;
    }
    ++killed;
    if (complete) {
      Complete(i);
    } else {
      MarkDead(slot);
    }
  }
  return killed;
}

bool TweenManager::IsPlaying(const void* key) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [&](const Slot& s) { return s.target.key == key && Playing(s); });
}

std::size_t TweenManager::playingCount() const {
  return std::count_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return Playing(s); });
}

void TweenManager::OnTweens(float deltaTime, float realDelta) {
  // With both clocks stopped nothing can advance; if only the game clock stands still, real-time
  // tweens go on.
  if (deltaTime <= 0 && realDelta <= 0) return;
  Compact();
  // Tweens started by completion calls wait for the next frame.
  for (std::size_t i = 0, n = slots_.size(); i < n; ++i) {
    Advance(i, slots_[i].realTime ? realDelta : deltaTime);
  }
  Compact();
}

void TweenManager::Advance(std::size_t index, float deltaTime) {
  Slot& slot = slots_[index];
  if (slot.dead || deltaTime <= 0) return;
  if (!slot.target.alive()) return MarkDead(slot);
  slot.elapsed += deltaTime;
  if (!slot.started) {
    if (slot.elapsed < slot.delay) return;
    // Time left over from the delay counts towards the run: a delay of 0.5 reached at 0.6 starts
    // the tween 0.1 in.
    slot.elapsed -= slot.delay;
    slot.started = true;
    slot.driver->Begin();
  }
  // Completes at once whatever the loop count, and keeps a zero duration out of the loop and the
  // division below.
  if (slot.duration <= 0) return Complete(index);
  // One long frame may cover several loops. With duration 1, loops 3 and elapsed 2.3, two passes
  // leave loopsDone at 2 and elapsed at 0.3, and the third run is drawn at 0.3. A negative count
  // never completes here.
  while (slot.elapsed >= slot.duration) {
    if (slot.loops > 0 && ++slot.loopsDone >= slot.loops) return Complete(index);
    slot.elapsed -= slot.duration;
  }
  slot.driver->Apply(Evaluate(slot.ease, slot.elapsed / slot.duration), slot.snapping);
}

void TweenManager::Complete(std::size_t index) {
  Slot& slot = slots_[index];
  // A tween killed with completion during its delay has not begun, so the driver is begun before
  // it is finished.
  if (!slot.started) {
    slot.started = true;
    slot.driver->Begin();
  }
  slot.driver->Finish();
  MarkDead(slot);
  // Moved out first: the call may add tweens (moving this slot) or kill this target again.
  std::function<void()> call = std::move(slot.onComplete);
  // Comes last, as the slot reference may no longer be valid afterwards.
  if (call) call();
}

void TweenManager::MarkDead(Slot& slot) {
  slot.dead = true;
  has_dead_ = true;
}

void TweenManager::Compact() {
  if (!has_dead_) return;
  has_dead_ = false;
  std::erase_if(slots_, [](const Slot& s) { return s.dead; });
}

TweenManager::Slot* TweenManager::Find(std::uint64_t id) {
  return const_cast<Slot*>(std::as_const(*this).Find(id));
}

const TweenManager::Slot* TweenManager::Find(std::uint64_t id) const {
  auto it = std::lower_bound(slots_.begin(), slots_.end(), id,
                             [](const Slot& s, std::uint64_t v) { return s.id < v; });
  // lower_bound gives the first id not below the wanted one, so equality must still be checked; a
  // dead slot counts as not found.
  return it != slots_.end() && it->id == id && !it->dead ? &*it : nullptr;
}

}  // namespace engine
