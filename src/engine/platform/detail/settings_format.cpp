/*
 * Turns a settings map into sealed text and back. Writing fills the caller's buffer entry by entry
 * between BeginSealedText and EndSealedText. Reading checks the seal first, then ReadEntry takes
 * one entry after another from a shared RecordReader until the body is used up. One bad entry
 * rejects the whole file, so a partly filled map is never returned.
 */
#include "engine/platform/detail/settings_format.h"

#include "engine/platform/detail/record_reader.h"
#include "engine/platform/detail/sealed_text.h"

namespace engine {
namespace {

constexpr std::string_view kSettingsHeader = "quibbo-settings 1";

// The count goes first so that the bytes need no escaping: "a:b" is written as 3:a:b, and a colon
// or newline inside it is passed over by count.
void AppendBytes(std::string& out, std::string_view bytes) {
  out += std::to_string(bytes.size());
  out += ':';
  out += bytes;
}

std::optional<SettingValue> ReadValue(RecordReader& reader, char type) {
  if (type == 'i') {
    if (auto number = reader.Number<std::int32_t>('\n')) return number;
    // A whole number beyond 32 bits (another build wrote it) is kept as text: it reads as the
    // default and goes back to the file unchanged, and the rest of the file is not lost.
    if (auto wide = reader.WholeNumberToken('\n')) return std::string(*wide);
    return std::nullopt;
  }
  auto text = reader.LengthPrefixed();
  if (!text || !reader.Literal('\n')) return std::nullopt;
  return std::string(*text);
}

bool ReadEntry(RecordReader& reader, SettingsMap& settings) {
  char type = reader.Literal('i') ? 'i' : reader.Literal('s') ? 's' : '\0';
  if (type == '\0' || !reader.Literal(' ')) return false;
  auto key = reader.LengthPrefixed();
  if (!key || !reader.Literal(' ')) return false;
  auto value = ReadValue(reader, type);
  if (!value) return false;
  // emplace refuses a key that is already there, so a file naming a key twice is rejected instead
  // of one value silently winning.
  return settings.emplace(std::string(*key), std::move(*value)).second;
}

}  // namespace

std::string SerializeSettings(const SettingsMap& settings) {
  std::string out;
  SerializeSettings(settings, out);
  return out;
}

void SerializeSettings(const SettingsMap& settings, std::string& out) {
  BeginSealedText(out, kSettingsHeader);
  for (const auto& [key, value] : settings) {
    // The key "volume" with the number 7 gives "i 6:volume 7"; with the text "on" it gives "s
    // 6:volume 2:on".
    out += std::holds_alternative<std::int32_t>(value) ? "i " : "s ";
    AppendBytes(out, key);
    out += ' ';
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      out += std::to_string(*number);
    } else {
      AppendBytes(out, std::get<std::string>(value));
    }
    out += '\n';
  }
  EndSealedText(out);
}

std::optional<SettingsMap> ParseSettings(std::string_view bytes) {
  auto body = OpenSealedText(bytes, kSettingsHeader);
  if (!body) return std::nullopt;
  RecordReader reader(*body);
  SettingsMap settings;
  while (!reader.AtEnd()) {
    if (!ReadEntry(reader, settings)) return std::nullopt;
  }
  return settings;
}

}  // namespace engine
