#pragma once
// Components in attach order, each beside its attach number: dropping a frame's gone components
// walks the numbers from the first gone one instead of reading every component.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentList {
 public:
  // `number` grows with every attach, so the list stays sorted by it.
  void Add(Component& component, std::uint64_t number) { entries_.push_back({number, &component}); }
  std::size_t size() const { return entries_.size(); }
  Component* operator[](std::size_t i) const { return entries_[i].component; }

  // `gone` is sorted; numbers not in the list are skipped.
  void Drop(const std::vector<std::uint64_t>& gone) {
    if (gone.empty()) return;
    auto before = [](const Entry& e, std::uint64_t number) { return e.number < number; };
    auto kept = std::lower_bound(entries_.begin(), entries_.end(), gone.front(), before);
    auto next = gone.begin();
    for (auto e = kept; e != entries_.end(); ++e) {
      while (next != gone.end() && *next < e->number) ++next;
      if (next != gone.end() && *next == e->number) continue;
      *kept++ = *e;
    }
    entries_.erase(kept, entries_.end());
  }
  template <class Predicate>
  void EraseIf(Predicate erase) {
    std::erase_if(entries_, [&erase](const Entry& e) { return erase(e.component); });
  }

 private:
  struct Entry {
    std::uint64_t number;
    Component* component;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
