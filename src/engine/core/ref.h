#pragma once
// A handle to a scene object or component that knows when its object is gone: get() answers
// null once the object has been removed from the scene, so cached lookups never dangle.
#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target, std::shared_ptr<const bool> alive) : target_(target), alive_(std::move(alive)) {}
  // Any component or object: takes its object's life token.
  template <class U>
  Ref(U* target) : target_(target) {
    if (target) alive_ = target->lifeToken();
  }

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    target_ = nullptr;
    alive_.reset();
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
