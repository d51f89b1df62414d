/*
 * Puts a text between a header line and a checksum footer, and gives the body back only when both
 * check out. SealText builds the whole string at once; OpenSealedText cuts off the last 15 bytes,
 * works them out anew from the rest and compares.
 */
#include "engine/platform/sealed_text.h"

#include <cstdio>

#include "engine/platform/crc32.h"

namespace engine {
namespace {

constexpr std::size_t kFooterSize = 15;  // "crc32 " + 8 hex digits + "\n"

std::string Footer(std::string_view sealed) {
  // One character more than the footer, for the terminating zero snprintf writes.
  char footer[kFooterSize + 1];
  std::snprintf(footer, sizeof footer, "crc32 %08x\n", static_cast<unsigned>(Crc32(sealed)));
  return std::string(footer, kFooterSize);
}

}  // namespace

std::string SealText(std::string_view header, std::string_view body) {
  std::string out(header);
  out += '\n';
  out += body;
  out += Footer(out);
  return out;
}

std::optional<std::string_view> OpenSealedText(std::string_view bytes, std::string_view header) {
  std::size_t start = header.size() + 1;
  // The size test comes first: it keeps the index below and the footer cut within range.
  if (bytes.size() < start + kFooterSize || !bytes.starts_with(header) ||
      bytes[header.size()] != '\n') {
    return std::nullopt;
  }
  std::string_view sealed = bytes.substr(0, bytes.size() - kFooterSize);
  if (bytes.substr(sealed.size()) != Footer(sealed)) return std::nullopt;
  // The body is a view into `bytes` and must not outlive it.
  return sealed.substr(start);
}

}  // namespace engine
