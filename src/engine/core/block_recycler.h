#pragma once
// Memory for components: a block that a component leaves is kept by its size and handed to the
// next component of that size, so making and destroying objects in steady play stops asking the
// heap. Each block remembers the recycler it came from (or none), so one delete serves both.
// A size class that runs dry gets a slab of new blocks at once, as many as it has made so far
// (at least 16 KiB or 4 blocks, at most 64 KiB), so it reaches its peak after a few trips to the
// heap, early in play, rather than one block at a time. Every class starts with its first slab,
// so a size first needed late in play finds its blocks ready.
#include <array>
#include <cstddef>

namespace engine {

class BlockRecycler {
 public:
  BlockRecycler();
  BlockRecycler(const BlockRecycler&) = delete;
  BlockRecycler& operator=(const BlockRecycler&) = delete;
  ~BlockRecycler();

  // At least `size` bytes aligned for any ordinary type; `home` keeps the block when it is given
  // back (null: the heap takes it back).
  static void* Take(BlockRecycler* home, std::size_t size);
  static void Give(void* block) noexcept;

  // Blocks waiting to be taken, given back or not yet used (measurement and tests).
  std::size_t keptBlocks() const { return kept_; }

 private:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kFineBytes = 256;
  static constexpr std::size_t kClasses = 33;  // blocks up to 4 KiB are kept
  static constexpr std::size_t kFirstSlabBytes = 16 * 1024;
  static constexpr std::size_t kFirstSlabBlocks = 4;
  static constexpr std::size_t kSlabBytes = 64 * 1024;
  struct Header;
  struct Idle {
    Idle* next;
  };
  struct Slab;
  static std::size_t ClassOf(std::size_t size);
  static std::size_t BytesOf(std::size_t sizeClass);
  void Grow(std::size_t sizeClass);

  std::array<Idle*, kClasses> idle_{};
  std::array<std::size_t, kClasses> made_{};
  Slab* slabs_ = nullptr;
  std::size_t kept_ = 0;
};

}  // namespace engine
