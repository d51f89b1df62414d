#pragma once
// Replaces a file's contents so that a crash at any moment leaves either the old file or the
// new one, never a torn mix: write a temp file beside it, sync it, rename it over, sync the folder.
// The temp file is always one this write made afresh: nothing left at a temp name, a link
// above all, is ever opened, followed or reused.
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  // A file with the folder its writes go through, worked out once, so a file written again
  // and again (the saved settings) builds no paths each time.
  struct Target {
    explicit Target(std::string path);
    std::string path;
    std::string folder;
  };

  // On failure the old file is untouched, the temp file removed and `error` says why.
  static bool Write(const std::string& path, std::string_view bytes, std::string& error);
  static bool Write(const Target& target, std::string_view bytes, std::string& error);

  // The same through a temp file named from the start, as on file systems without unnamed
  // temp files, where Write falls back to it.
  static bool WriteThroughNamedTemp(const Target& target, std::string_view bytes,
                                    std::string& error);

  // Temp files of `path` are named "<path>.tmp-" and a random suffix.
  static std::string TempPrefix(const std::string& path);
};

}  // namespace engine
