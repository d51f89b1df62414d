/*
 * Keeps delayed calls and waiting routines, each tied to its owner component, and runs those whose
 * time has come. Advance handles calls first, then routines. Both run code that may come back into
 * the scheduler, so due calls are moved to a separate list before any runs, and routines stopped
 * during the pass are only marked, then erased at its end.
 */
#include "engine/core/detail/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

// Room for a busy scene's calls and routines, so a crowd of them seen late in play fits.
Scheduler::Scheduler() {
  calls_.reserve(kRoomAhead);
  routines_.reserve(kRoomAhead);
  due_.reserve(kRoomAhead);
}

void Scheduler::Schedule(Component& owner, std::string name, double due,
                         std::function<void()> call) {
  calls_.push_back({&owner, std::move(name), due, next_order_++, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner && c.name == name; });
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner == &owner && c.name == name; });
}

void Scheduler::StartRoutine(Component& owner, Routine routine, double now) {
  float wait = routine.Resume();
  // A negative wait means the routine has already finished, so it is not stored.
  if (wait < 0) return;
  routines_.push_back({&owner, now + wait, std::move(routine)});
}

void Scheduler::StopRoutines(const Component& owner) {
  // Only marked here: the routine being resumed may be the one stopping itself.
  for (auto& r : routines_) {
    if (r.owner == &owner) r.owner = nullptr;
  }
  if (!advancing_) std::erase_if(routines_, [](const Running& r) { return r.owner == nullptr; });
}

bool Scheduler::Runnable(const Component& owner) {
  return !owner.gameObject().isDestroyed();
}

void Scheduler::Advance(double now) {
  RunDueCalls(now);
  ResumeDueRoutines(now);
}

void Scheduler::RunDueCalls(double now) {
  // Take the due calls out first: a call may schedule or cancel others.
  // Compacted by hand: std::stable_partition takes a heap buffer each time.
  due_.clear();
  auto kept = calls_.begin();
  for (auto c = calls_.begin(); c != calls_.end(); ++c) {
    if (c->due <= now) {
      due_.push_back(std::move(*c));
    } else {
      // Until a due call has been taken out, both iterators are equal; the test avoids moving a
      // call onto itself, which could empty it.
      if (kept != c) *kept = std::move(*c);
      ++kept;
    }
  }
  calls_.erase(kept, calls_.end());
  std::sort(due_.begin(), due_.end(), [](const Call& a, const Call& b) {
    // Equal times fall back to the order of scheduling, since std::sort is not stable: (2.0, 5),
    // (2.0, 3), (1.5, 9) run as 9, 3, 5.
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // A call scheduled from here goes into calls_, so even with no delay it waits for the next
  // Advance.
  for (auto& c : due_) {
    if (Runnable(*c.owner)) c.call();
  }
  due_.clear();
}

void Scheduler::ResumeDueRoutines(double now) {
  advancing_ = true;
  // Fixed before the loop, so routines started by a resumed one are left for the next Advance.
  // Indices are used because such a start may reallocate the vector.
  std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* owner = routines_[i].owner;
    if (!owner || routines_[i].wake > now || !Runnable(*owner)) continue;
    // A routine of an inactive or disabled owner keeps its wake time, and resumes at the first
    // Advance after the owner is active again if that time has passed.
    if (!owner->isActiveAndEnabled()) continue;
    // Held in a local while it runs, so a reallocation of routines_ does not move the object being
    // resumed.
    Routine routine = std::move(routines_[i].routine);
    float wait = routine.Resume();
    // The owner is read again because the routine may have stopped itself, which clears it.
    if (wait < 0 || routines_[i].owner == nullptr) {
      routines_[i].owner = nullptr;
    } else {
      routines_[i].routine = std::move(routine);
      // The next wait counts from this Advance, not from the earlier wake time: a wait of 1 taken
      // at 5.02 ends at 6.02.
      routines_[i].wake = now + wait;
    }
  }
  advancing_ = false;
  std::erase_if(routines_, [](const Running& r) { return r.owner == nullptr; });
}

void Scheduler::DropObject(const GameObject& object) {
  auto owned = [&object](const Component* c) { return c && &c->gameObject() == &object; };
  std::erase_if(calls_, [&](const Call& c) { return owned(c.owner); });
  std::erase_if(routines_, [&](const Running& r) { return owned(r.owner); });
}

}  // namespace engine
