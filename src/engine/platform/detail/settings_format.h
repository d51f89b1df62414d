#pragma once
// The saved-settings file: a version header, one length-prefixed entry per key and a CRC-32
// footer, so keys and texts may hold any byte and a torn or altered file is always detected.
//
//   quibbo-settings 1\n
//   i <key length>:<key> <decimal int32>\n
//   s <key length>:<key> <text length>:<text>\n
//   crc32 <8 lowercase hex digits: CRC-32 of every byte before this line>\n
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<std::int32_t, std::string>;
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

// Entries come out in key order, so equal maps give equal bytes.
std::string SerializeSettings(const SettingsMap& settings);
// The same bytes written over `out`, whose room is kept for the next time.
void SerializeSettings(const SettingsMap& settings, std::string& out);

// None when the bytes are not exactly one well-formed file of the current version.
std::optional<SettingsMap> ParseSettings(std::string_view bytes);

}  // namespace engine
