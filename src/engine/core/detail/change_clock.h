#pragma once
// A count of changes: each change takes the next stamp, so a reader that noted now() can later
// tell whether something it depends on changed since.
#include <cstdint>

namespace engine {

class ChangeClock {
 public:
  std::uint64_t Tick() { return ++now_; }
  std::uint64_t now() const { return now_; }

 private:
  std::uint64_t now_ = 0;
};

}  // namespace engine
