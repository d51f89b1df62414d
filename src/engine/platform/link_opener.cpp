#include "engine/platform/link_opener.h"

#include <SDL.h>

#include <cstdio>

#include "engine/platform/link_policy.h"

namespace engine {
namespace {

// Keeps the refusal on one readable line whatever bytes the link holds.
std::string Printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out;
}

}  // namespace

bool LinkOpener::Open(std::string_view url) {
  std::string reason;
  auto link = ResolveLink(url, reason);
  if (!link) {
    std::fprintf(stderr, "quibbo: refused to open link \"%s\": %s\n", Printable(url).c_str(),
                 reason.c_str());
    return false;
  }
  if (mode_ == PlatformMode::kRecord) {
    recorded_.push_back(*link);
    return true;
  }
  if (SDL_OpenURL(link->c_str()) != 0) {
    std::fprintf(stderr, "quibbo: could not open link %s: %s\n", link->c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
