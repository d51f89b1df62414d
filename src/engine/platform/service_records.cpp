/*
 * Accepts an identifier only when it is nonempty, within the length limit and free of spaces,
 * control characters and non-ASCII bytes.
 */
#include "engine/platform/service_records.h"

#include <algorithm>

namespace engine {

bool ServiceLimits::IsId(std::string_view id) {
  return !id.empty() && id.size() <= kIdLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

}  // namespace engine
