#pragma once
// Small file helpers on paths: joining, existence, removal and whole-file reads.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct FileRead {
  enum class Status { kRead, kMissing, kUnreadable };
  Status status = Status::kMissing;
  std::string bytes;
  std::string error;  // why an unreadable file could not be read
};

// The most any save file may hold: a full leaderboard, the largest, is about 0.3 MB.
inline constexpr std::size_t kSaveFileLimit = std::size_t{1} << 20;

// dir + "/" + name, without doubling a slash dir already ends with.
std::string JoinPath(std::string_view dir, std::string_view name);

bool FileExists(const std::string& path);

// Removes the file (never a folder) at `path`: true when nothing is left there, else false with
// `error` saying why.
bool RemoveFile(const std::string& path, std::string& error);

// Reads a regular file of at most `limit` bytes. Anything else (a folder, a FIFO, a device, a
// longer file) is unreadable, found out without waiting for a writer or reading past the limit.
FileRead ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace engine
