/*
 * Loads a book of fingerprints into a map keyed by name when constructed, then serves Check from
 * that map. Normally Check compares and reports a mismatch as a non-fatal gtest failure; in rehash
 * mode it stores the new value and rewrites the whole file.
 */
#include "support/hash_book.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {
constexpr const char* kBookHeader =
    "# Written by scripts/rehash: the fingerprint (FNV-1a 64) of each picture or sound.\n";
}  // namespace

HashBook::HashBook(std::string path) : path_(std::move(path)) {
  // A book that can't be opened leaves the map empty, so rehashing can start a new one.
  std::ifstream in(path_);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Splitting at the last space lets names contain spaces: "boss theme 00ff" gives "boss theme"
    // and 0xff.
    std::size_t space = line.rfind(' ');
    if (space == std::string::npos) continue;
    hashes_[line.substr(0, space)] = std::stoull(line.substr(space + 1), nullptr, 16);
  }
}

bool HashBook::Rehashing() {
  const char* rehash = std::getenv("QUIBBO_REHASH");
  return rehash && std::string(rehash) == "1";
}

std::string HashBook::Hex(std::uint64_t hash) {
  std::ostringstream text;
  text << std::hex;
  // Width applies to the next insertion only, padding 0xff to 00000000000000ff.
  text.width(16);
  text.fill('0');
  text << hash;
  return text.str();
}

void HashBook::Check(const std::string& name, std::uint64_t hash) {
  if (Rehashing()) {
    hashes_[name] = hash;
    Write();
    return;
  }
  auto booked = hashes_.find(name);
  std::string fix = "if the change means to alter it, run scripts/rehash and commit " +
                    std::filesystem::path(path_).filename().string() +
                    " saying what changed and why";
  if (booked == hashes_.end()) {
    ADD_FAILURE() << "'" << name << "' (" << Hex(hash) << ") is not in " << path_ << "; " << fix;
  } else if (booked->second != hash) {
    ADD_FAILURE() << "'" << name << "' changed: " << Hex(hash) << ", booked " << Hex(booked->second)
                  << "; " << fix;
  }
}

// Written whole beside the book and renamed over it, so a reader never sees half a book.
void HashBook::Write() const {
  std::string fresh = path_ + ".new";
  {
    // The inner scope closes and flushes the stream before the rename.
    std::ofstream out(fresh);
    out << kBookHeader;
    for (const auto& [name, hash] : hashes_) out << name << ' ' << Hex(hash) << '\n';
  }
  std::filesystem::rename(fresh, path_);
}

}  // namespace testing_support
