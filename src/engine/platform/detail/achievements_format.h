#pragma once
// The unlocked-achievements file, sealed (see sealed_text.h); one line per achievement in
// identifier order:
//
//   quibbo-achievements 1\n
//   <id length>:<id> <unlock date>\n
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/service_records.h"

namespace engine {

std::string SerializeAchievements(const UnlockedAchievements& unlocked);

// None, with `reason` saying why, unless the bytes are one complete file whose values are sane.
std::optional<UnlockedAchievements> ParseAchievements(std::string_view bytes, std::string& reason);

}  // namespace engine
