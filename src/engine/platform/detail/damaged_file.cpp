/*
 * Renames a damaged file to the first free numbered name and reports the result.
 * MoveWithoutReplacing tells MoveToFreeName through errno why it failed: EEXIST means try the next
 * number, anything else ends the search.
 */
#include "engine/platform/detail/damaged_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
  // link fails when the target exists, so testing the name and claiming it are one step; the old
  // name goes only after the new one is in place.
  if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0;
  if (errno == EEXIST) return false;
  // Folders and file systems without hard links: check first, then rename.
  std::error_code error;
  if (std::filesystem::exists(to, error) || error) {
    // Set by hand so that the caller's loop moves on to the next number.
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> MoveToFreeName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string target = path + ".damaged-" + std::to_string(n);
    if (MoveWithoutReplacing(path, target)) return target;
    if (errno != EEXIST) return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> DamagedFile::MoveAside(const std::string& path, std::string_view what,
                                                  std::string_view reason) {
  auto target = MoveToFreeName(path);
  std::string where = target
                          ? "moved it to " + *target
                          : std::string("could not move it aside (") + std::strerror(errno) + ")";
  std::fprintf(stderr, "quibbo: %.*s file %s is damaged (%.*s); %s and started with defaults\n",
               static_cast<int>(what.size()), what.data(), path.c_str(),
               static_cast<int>(reason.size()), reason.data(), where.c_str());
  return target;
}

}  // namespace engine
