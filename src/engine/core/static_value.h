#pragma once
// A class-level value that survives scene reloads for the life of the process.
// Every one registers its initial value so that tests can put the process back to a fresh state.
#include <functional>
#include <utility>

namespace engine {

class StaticValueRegistry {
 public:
  static void Add(std::function<void()> reset);
  // For tests only: every registered value returns to its initial value.
  static void ResetAll();
};

template <class T>
class StaticValue {
 public:
  explicit StaticValue(T initial) : value_(initial) {
    StaticValueRegistry::Add([this, initial] { value_ = initial; });
  }
  StaticValue(const StaticValue&) = delete;
  StaticValue& operator=(const StaticValue&) = delete;

  StaticValue& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T& get() { return value_; }
  const T& get() const { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

}  // namespace engine
