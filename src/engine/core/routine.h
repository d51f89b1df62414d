#pragma once
// A routine: a coroutine that waits on game time with `co_await WaitSeconds{s}` (0 waits for the
// next frame). The scheduler owns and resumes it; it dies with its object.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/core/block_recycler.h"

namespace engine {

class Component;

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
    // A component's own routine keeps its frame in its scene's recycler, so the routines that
    // beats start many times a second allocate nothing; any other routine uses the heap.
    template <class... Args>
    static void* operator new(std::size_t size, const Component& self, const Args&...) {
      return TakeFrame(size, self);
    }
    static void* operator new(std::size_t size) { return BlockRecycler::Take(nullptr, size); }
    static void operator delete(void* frame) noexcept { BlockRecycler::Give(frame); }
    static void* TakeFrame(std::size_t size, const Component& self);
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
