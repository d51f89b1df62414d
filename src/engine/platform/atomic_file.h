#pragma once
// Replaces a file's contents so that a crash at any moment leaves either the old file or the
// new one, never a torn mix: write a temp file beside it, sync it, rename it over, sync the folder.
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  // A file with the temp file and folder its writes go through, worked out once, so a file
  // written again and again (the saved settings) builds no paths each time.
  struct Target {
    explicit Target(std::string path);
    std::string path;
    std::string temp;
    std::string folder;
  };

  // On failure the old file is untouched, the temp file removed and `error` says why.
  static bool Write(const std::string& path, std::string_view bytes, std::string& error);
  static bool Write(const Target& target, std::string_view bytes, std::string& error);

  // The temp file a write goes through; a crash may leave it behind, and the next write reuses it.
  static std::string TempPath(const std::string& path);
};

}  // namespace engine
