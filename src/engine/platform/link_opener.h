#pragma once
// Opens web and mail links with the desktop's handler through SDL, which runs no shell.
// In record mode it only notes the links, for tests and headless runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform_mode.h"

namespace engine {

class LinkOpener {
 public:
  explicit LinkOpener(PlatformMode mode) : mode_(mode) {}

  // False, with one line on stderr, for a refused link or a handler that failed.
  bool Open(std::string_view url);

  // The one file link the game opens: a PNG picture it wrote itself under the plain file name
  // `name` directly in `folder` (the data directory), never a path from outside input. False,
  // with one line on stderr, for any other name or a file that is not there.
  bool OpenOwnPicture(const std::string& folder, std::string_view name);

  // Every link opened so far in record mode, after store links were mapped to the web.
  const std::vector<std::string>& recorded() const { return recorded_; }

 private:
  bool Hand(const std::string& link);

  PlatformMode mode_;
  std::vector<std::string> recorded_;
};

}  // namespace engine
