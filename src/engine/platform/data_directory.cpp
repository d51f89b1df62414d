#include "engine/platform/data_directory.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/files.h"

namespace engine {
namespace {

std::string PreferencePath() {
  char* path = SDL_GetPrefPath("", "quibbo");
  if (path == nullptr) {
    std::fprintf(stderr, "quibbo: no per-user data folder (%s); pass --data-dir\n", SDL_GetError());
    return "";
  }
  std::string result(path);
  SDL_free(path);
  return result;
}

std::string ChooseFolder(std::string_view commandLineDir) {
  if (!commandLineDir.empty()) return std::string(commandLineDir);
  const char* env = std::getenv("QUIBBO_DATA_DIR");
  if (env != nullptr && *env != '\0') return env;
  return PreferencePath();
}

}  // namespace

std::optional<DataDirectory> DataDirectory::Resolve(std::string_view commandLineDir) {
  std::string folder = ChooseFolder(commandLineDir);
  if (folder.empty()) return std::nullopt;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "quibbo: cannot use data folder %s: %s\n", folder.c_str(),
                 error ? error.message().c_str() : "not a folder");
    return std::nullopt;
  }
  return DataDirectory(std::move(folder));
}

std::string DataDirectory::Join(std::string_view name) const {
  return JoinPath(path_, name);
}

}  // namespace engine
