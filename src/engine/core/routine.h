#pragma once
// A routine: a coroutine that waits on game time with `co_await WaitSeconds{s}` (0 waits for the
// next frame). The scheduler owns and resumes it; it dies with its object.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct WaitSeconds {
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    float wait = 0;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    std::suspend_always await_transform(WaitSeconds w) {
      wait = w.seconds;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Runs to the next wait; returns the seconds to wait, or a negative value when finished.
  float Resume() {
    if (!handle_ || handle_.done()) return -1;
    handle_.resume();
    return handle_.done() ? -1 : handle_.promise().wait;
  }
  bool done() const { return !handle_ || handle_.done(); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine
