// Any bytes given to the settings reader: no crash, and whatever it accepts writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/detail/settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto parsed = engine::ParseSettings(bytes);
  if (!parsed) return 0;
  auto again = engine::ParseSettings(engine::SerializeSettings(*parsed));
  if (!again || *again != *parsed) std::abort();
  return 0;
}
