#pragma once
// Small file helpers on paths: joining, existence, deletion and whole-file reads.
#include <string>
#include <string_view>

namespace engine {

struct FileRead {
  enum class Status { kRead, kMissing, kUnreadable };
  Status status = Status::kMissing;
  std::string bytes;
  std::string error;  // why an unreadable file could not be read
};

// dir + "/" + name, without doubling a slash dir already ends with.
std::string JoinPath(std::string_view dir, std::string_view name);

bool FileExists(const std::string& path);

// True when a file was there and is now gone.
bool DeleteFile(const std::string& path);

FileRead ReadWholeFile(const std::string& path);

}  // namespace engine
