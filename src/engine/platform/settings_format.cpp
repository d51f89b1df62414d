#include "engine/platform/settings_format.h"

#include <charconv>
#include <cstdio>

#include "engine/platform/crc32.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "quibbo-settings 1\n";
constexpr std::size_t kFooterSize = 15;  // "crc32 " + 8 hex digits + "\n"
constexpr std::size_t kLongestNumber = 40;

std::string Footer(std::string_view body) {
  char footer[kFooterSize + 1];
  std::snprintf(footer, sizeof footer, "crc32 %08x\n", static_cast<unsigned>(Crc32(body)));
  return std::string(footer, kFooterSize);
}

void AppendBytes(std::string& out, std::string_view bytes) {
  out += std::to_string(bytes.size());
  out += ':';
  out += bytes;
}

// No sign but a leading minus, no leading zeros, no "-0": one spelling per number.
bool Canonical(std::string_view token) {
  std::string_view digits = token.starts_with('-') ? token.substr(1) : token;
  bool zero_led = !digits.empty() && digits.front() == '0';
  return !digits.empty() && !(zero_led && (digits.size() > 1 || digits.size() != token.size()));
}

// Reads the body strictly: numbers must be written exactly as the writer writes them.
class EntryReader {
 public:
  explicit EntryReader(std::string_view body) : rest_(body) {}

  bool AtEnd() const { return rest_.empty(); }

  bool Literal(char c) {
    if (rest_.empty() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::optional<std::string_view> LengthPrefixed() {
    auto length = Number<std::size_t>(':');
    if (!length || *length > rest_.size()) return std::nullopt;
    std::string_view bytes = rest_.substr(0, *length);
    rest_.remove_prefix(*length);
    return bytes;
  }

  // A canonical decimal of any length followed by `end`, both consumed.
  std::optional<std::string_view> WholeNumberToken(char end) {
    std::size_t stop = rest_.find(end);
    if (stop == std::string_view::npos || stop > kLongestNumber) return std::nullopt;
    std::string_view token = rest_.substr(0, stop);
    std::string_view digits = token.starts_with('-') ? token.substr(1) : token;
    if (!Canonical(token) || digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    rest_.remove_prefix(stop + 1);
    return token;
  }

  // A canonical decimal followed by `end`, which is consumed too.
  template <class T>
  std::optional<T> Number(char end) {
    std::size_t stop = rest_.find(end);
    if (stop == std::string_view::npos) return std::nullopt;
    std::string_view token = rest_.substr(0, stop);
    T value{};
    auto [ptr, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
    if (!Canonical(token)) return std::nullopt;
    rest_.remove_prefix(stop + 1);
    return value;
  }

 private:
  std::string_view rest_;
};

std::optional<SettingValue> ReadValue(EntryReader& reader, char type) {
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

bool ReadEntry(EntryReader& reader, SettingsMap& settings) {
  char type = reader.Literal('i') ? 'i' : reader.Literal('s') ? 's' : '\0';
  if (type == '\0' || !reader.Literal(' ')) return false;
  auto key = reader.LengthPrefixed();
  if (!key || !reader.Literal(' ')) return false;
  auto value = ReadValue(reader, type);
  if (!value) return false;
  return settings.emplace(std::string(*key), std::move(*value)).second;
}

}  // namespace

std::string SerializeSettings(const SettingsMap& settings) {
  std::string out(kHeader);
  for (const auto& [key, value] : settings) {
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
  out += Footer(out);
  return out;
}

std::optional<SettingsMap> ParseSettings(std::string_view bytes) {
  if (bytes.size() < kHeader.size() + kFooterSize || !bytes.starts_with(kHeader)) {
    return std::nullopt;
  }
  std::string_view body = bytes.substr(0, bytes.size() - kFooterSize);
  if (bytes.substr(body.size()) != Footer(body)) return std::nullopt;
  EntryReader reader(body.substr(kHeader.size()));
  SettingsMap settings;
  while (!reader.AtEnd()) {
    if (!ReadEntry(reader, settings)) return std::nullopt;
  }
  return settings;
}

}  // namespace engine
