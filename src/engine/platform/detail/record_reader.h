#pragma once
// Reads the lines of a sealed file strictly: numbers must be spelled exactly as the writer
// spells them (no sign but a leading minus, no leading zeros), texts are length-prefixed.
#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

class RecordReader {
 public:
  static constexpr std::size_t kLongestNumber = 40;

  explicit RecordReader(std::string_view body) : rest_(body) {}

  bool AtEnd() const { return rest_.empty(); }

  bool Literal(char c) {
    if (rest_.empty() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // "<length>:<bytes>", both consumed.
  std::optional<std::string_view> LengthPrefixed() {
    auto length = Number<std::size_t>(':');
    if (!length || *length > rest_.size()) return std::nullopt;
    std::string_view bytes = rest_.substr(0, *length);
    rest_.remove_prefix(*length);
    return bytes;
  }

  // The text of a canonical whole number of any width (up to kLongestNumber characters)
  // followed by `end`, both consumed.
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
    if (error != std::errc() || ptr != token.data() + token.size() || !Canonical(token)) {
      return std::nullopt;
    }
    rest_.remove_prefix(stop + 1);
    return value;
  }

 private:
  static bool Canonical(std::string_view token) {
    std::string_view digits = token.starts_with('-') ? token.substr(1) : token;
    if (digits.empty()) return false;
    if (digits.front() != '0') return true;
    return digits.size() == 1 && digits.size() == token.size();
  }

  std::string_view rest_;
};

}  // namespace engine
