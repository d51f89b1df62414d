#pragma once
// Memory for components: a block that a component leaves is kept by its size and handed to the
// next component of that size, so making and destroying objects in steady play stops asking the
// heap. Each block remembers the recycler it came from (or none), so one delete serves both.
#include <array>
#include <cstddef>

namespace engine {

class BlockRecycler {
 public:
  BlockRecycler() = default;
  BlockRecycler(const BlockRecycler&) = delete;
  BlockRecycler& operator=(const BlockRecycler&) = delete;
  ~BlockRecycler();

  // At least `size` bytes aligned for any ordinary type; `home` keeps the block when it is given
  // back (null: the heap takes it back).
  static void* Take(BlockRecycler* home, std::size_t size);
  static void Give(void* block) noexcept;

  // Blocks kept for reuse (measurement and tests).
  std::size_t keptBlocks() const { return kept_; }

 private:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kClasses = 256;  // blocks up to 4 KiB are kept
  struct Header;
  struct Idle {
    Idle* next;
  };
  std::array<Idle*, kClasses> idle_{};
  std::size_t kept_ = 0;
};

}  // namespace engine
