#pragma once
// Replaces a file's contents so that a crash at any moment leaves either the old file or the
// new one, never a torn mix: write a temp file beside it, sync it, rename it over, sync the folder.
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  // On failure the old file is untouched, the temp file removed and `error` says why.
  static bool Write(const std::string& path, std::string_view bytes, std::string& error);

  // The temp file a write goes through; a crash may leave it behind, and the next write reuses it.
  static std::string TempPath(const std::string& path);
};

}  // namespace engine
