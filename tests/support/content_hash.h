#pragma once
// FNV-1a 64 over raw bytes: a stable fingerprint of a picture or a sound, the same on every
// compiler, build type and processor.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace testing_support {

class ContentHash {
 public:
  void Add(const void* bytes, std::size_t count) {
    const auto* at = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) value_ = (value_ ^ at[i]) * kPrime;
  }
  // Integers and floats by their bytes, so a size or a sample count is part of the fingerprint.
  template <class T>
  requires std::is_arithmetic_v<T>
  void Add(T number) { Add(&number, sizeof number); }
  template <class T>
  requires std::is_arithmetic_v<T>
  void Add(std::span<const T> numbers) {
    Add(static_cast<std::uint64_t>(numbers.size()));
    Add(numbers.data(), numbers.size_bytes());
  }
  std::uint64_t value() const { return value_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace testing_support
