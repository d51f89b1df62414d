// Any bytes given to the achievements reader: no crash, and whatever it accepts is sane and
// writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/detail/achievements_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string reason;
  auto parsed = engine::ParseAchievements(bytes, reason);
  if (!parsed) return 0;
  if (parsed->size() > engine::ServiceLimits::kAchievements) std::abort();
  for (const auto& [id, date] : *parsed) {
    if (!engine::ServiceLimits::IsId(id) || !engine::ServiceLimits::IsDate(date)) std::abort();
  }
  if (engine::SerializeAchievements(*parsed) != bytes) std::abort();
  return 0;
}
