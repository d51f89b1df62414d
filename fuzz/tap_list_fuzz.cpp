// Any bytes given to the replay tap reader: a frame list or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/tap_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto result = app::TapList::Parse(text);
  if (!result.frames && result.error.empty()) std::abort();
  return 0;
}
