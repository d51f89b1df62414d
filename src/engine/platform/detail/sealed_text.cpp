/*
 * Wraps a text in a header line and a checksum footer, and unwraps it only when both match.
 * Sealing grows one buffer: BeginSealedText overwrites it with the header, the caller appends the
 * body, and EndSealedText checksums all that is there, so nothing may be appended after that.
 * Opening works the footer out anew and compares it as text.
 */
#include "engine/platform/detail/sealed_text.h"

#include <cstdio>

#include "engine/platform/detail/crc32.h"

namespace engine {
namespace {

constexpr std::size_t kFooterSize = 15;  // "crc32 " + 8 hex digits + "\n"

// Written into `footer`, which holds kFooterSize + 1 characters.
std::string_view Footer(std::string_view sealed, char* footer) {
  std::snprintf(footer, kFooterSize + 1, "crc32 %08x\n", static_cast<unsigned>(Crc32(sealed)));
  return {footer, kFooterSize};
}

}  // namespace

std::string SealText(std::string_view header, std::string_view body) {
  std::string out;
  BeginSealedText(out, header);
  out += body;
  EndSealedText(out);
  return out;
}

void BeginSealedText(std::string& out, std::string_view header) {
  out.assign(header);
  out += '\n';
}

void EndSealedText(std::string& out) {
  char footer[kFooterSize + 1];
  // Footer reads `out` before the append, so the checksum covers header and body but not itself.
  out += Footer(out, footer);
}

std::optional<std::string_view> OpenSealedText(std::string_view bytes, std::string_view header) {
  std::size_t start = header.size() + 1;
  if (bytes.size() < start + kFooterSize || !bytes.starts_with(header) ||
      bytes[header.size()] != '\n') {
    return std::nullopt;
  }
  std::string_view sealed = bytes.substr(0, bytes.size() - kFooterSize);
  char footer[kFooterSize + 1];
  if (bytes.substr(sealed.size()) != Footer(sealed, footer)) return std::nullopt;
  // A view into `bytes`, usable only while the caller's buffer lives unchanged.
  return sealed.substr(start);
}

}  // namespace engine
