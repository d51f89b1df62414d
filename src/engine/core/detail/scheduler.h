#pragma once
// Delayed calls by name and routines, both on game time, both dying with their object.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
class GameObject;

class Scheduler {
 public:
  Scheduler();

  void Schedule(Component& owner, std::string name, double due, std::function<void()> call);
  void Cancel(const Component& owner, std::string_view name);
  bool IsPending(const Component& owner, std::string_view name) const;
  void StartRoutine(Component& owner, Routine routine, double now);
  void StopRoutines(const Component& owner);
  // Runs the calls due by `now` in due order, then resumes the routines due by `now`.
  void Advance(double now);
  // Drops everything the object's components own.
  void DropObject(const GameObject& object);
  std::size_t pendingCalls() const { return calls_.size(); }
  std::size_t runningRoutines() const { return routines_.size(); }

 private:
  static constexpr std::size_t kRoomAhead = 64;
  struct Call {
    Component* owner;
    std::string name;
    double due;
    std::uint64_t order;
    std::function<void()> call;
  };
  struct Running {
    Component* owner;
    double wake;
    Routine routine;
  };
  static bool Runnable(const Component& owner);
  void RunDueCalls(double now);
  void ResumeDueRoutines(double now);

  std::vector<Call> calls_;
  std::vector<Running> routines_;
  std::vector<Call> due_;
  std::uint64_t next_order_ = 0;
  bool advancing_ = false;
};

}  // namespace engine
