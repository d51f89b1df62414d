// Any bytes as a replay file of any kind (regular, FIFO, folder, link) read under any small
// limit: the reader never hangs, never reads past its limit, and plays only whole files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/cli/tap_list.h"
#include "engine/platform/files.h"

namespace {

enum Kind : std::uint8_t { kRegular, kFifo, kFolder, kLink, kKinds };

const std::string& Scratch() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quibbo-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return folder;
}

// Makes the file under test, the content put at the link's target for a link.
std::string Make(Kind kind, const std::string& content) {
  std::string path = Scratch() + "/replay";
  std::string target = Scratch() + "/target";
  std::filesystem::remove_all(path);
  std::filesystem::remove_all(target);
  std::string written = kind == kLink ? target : path;
  if (kind == kRegular || kind == kLink) std::ofstream(written, std::ios::binary) << content;
  if (kind == kLink && symlink(target.c_str(), path.c_str()) != 0) std::abort();
  if (kind == kFifo && mkfifo(path.c_str(), 0644) != 0) std::abort();
  if (kind == kFolder) std::filesystem::create_directory(path);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  auto kind = static_cast<Kind>(data[0] % kKinds);
  std::size_t limit = data[1];
  std::string content(reinterpret_cast<const char*>(data + 2), size - 2);
  std::string path = Make(kind, content);
  bool whole = kind == kRegular || kind == kLink;

  engine::FileRead read = engine::ReadWholeFile(path, limit);
  bool fits = whole && content.size() <= limit;
  if ((read.status == engine::FileRead::Status::kRead) != fits) std::abort();
  if (fits && read.bytes != content) std::abort();
  if (!fits && (read.error.empty() || !read.bytes.empty())) std::abort();

  auto loaded = app::TapList::Load(path);
  if (!loaded.replay && loaded.error.empty()) std::abort();
  bool ends_whole = whole && !content.empty() && content.back() == '\n';
  if (loaded.replay && (!ends_whole || !(*loaded.replay == *app::TapList::Parse(content).replay))) {
    std::abort();
  }
  return 0;
}
