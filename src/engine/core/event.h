#pragma once
// A multicast event: subscribers are called in the order they subscribed, keyed by an owner
// pointer so that a component can unsubscribe itself in its disable step.
#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const void* owner, Handler handler) {
    handlers_.push_back({owner, std::move(handler)});
  }
  void Unsubscribe(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
  }
  // Raises over a copy, so handlers may subscribe or unsubscribe while it runs.
  void Raise(Args... args) const {
    auto snapshot = handlers_;
    for (auto& entry : snapshot) entry.handler(args...);
  }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
