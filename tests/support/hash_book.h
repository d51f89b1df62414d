#pragma once
// The committed fingerprints of the game's pictures or sounds, one "name hex" line each. A test
// checks what it makes against the book; with QUIBBO_REHASH=1 it writes what it made into the book
// instead, which is how scripts/rehash regenerates the books after a change meant to alter them.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace testing_support {

class HashBook {
 public:
  // `path` is the book in the source tree.
  explicit HashBook(std::string path);

  // A failed expectation naming the fix when `hash` is not the one booked for `name`; when
  // rehashing, books `hash` for `name` at once instead.
  void Check(const std::string& name, std::uint64_t hash);

  static bool Rehashing();
  static std::string Hex(std::uint64_t hash);

 private:
  void Write() const;

  std::string path_;
  std::map<std::string, std::uint64_t> hashes_;
};

}  // namespace testing_support
