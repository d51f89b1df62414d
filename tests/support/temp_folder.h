/*
 * Ties a directory's lifetime to an object, with helpers to build paths in it, list it, and read
 * or write whole files.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it at the end of a test.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp overwrites the X's in place, so it needs a mutable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "quibbo-test-XXXXXX");
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  // A copy would remove the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string Join(std::string_view name) const { return path_ + "/" + std::string(name); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration order is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  static void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};
