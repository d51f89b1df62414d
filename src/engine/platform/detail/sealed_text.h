#pragma once
// A text file sealed by a version header and a CRC-32 footer, so that a torn, truncated or
// altered file is always told from a good one:
//
//   <header line>\n
//   <body>
//   crc32 <8 lowercase hex digits: CRC-32 of every byte before this line>\n
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `header` is the first line without its newline; `body` is zero or more whole lines.
std::string SealText(std::string_view header, std::string_view body);

// The same, made in place in a kept buffer: start it with the header, append the body, then
// seal it with the footer.
void BeginSealedText(std::string& out, std::string_view header);
void EndSealedText(std::string& out);

// The body, or none when `bytes` are not exactly one sealed file with this header.
std::optional<std::string_view> OpenSealedText(std::string_view bytes, std::string_view header);

}  // namespace engine
