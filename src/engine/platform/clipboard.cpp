#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

bool Clipboard::SetText(std::string_view text) {
  if (mode_ == PlatformMode::kRecord) {
    recorded_.emplace_back(text);
    return true;
  }
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    std::fprintf(stderr, "quibbo: could not set the clipboard: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
