// Any bytes given to the replay tap reader: a replay or a reason, never a crash; a replay it
// accepts reads back the same from its own written text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/cli/tap_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto result = app::TapList::Parse(text);
  if (!result.replay && result.error.empty()) std::abort();
  if (result.replay) {
    auto again = app::TapList::Parse(app::TapList::ToText(*result.replay));
    if (!again.replay || !(*again.replay == *result.replay)) std::abort();
  }
  return 0;
}
