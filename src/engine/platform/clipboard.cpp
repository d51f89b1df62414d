/*
 * Sends text to one of three places: a list in memory in record mode, the page's clipboard in a
 * browser build, SDL's clipboard elsewhere.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include "engine/platform/browser.h"
#endif

namespace engine {

bool Clipboard::SetText(std::string_view text) {
  if (mode_ == PlatformMode::kRecord) {
    recorded_.emplace_back(text);
    return true;
  }
#ifdef __EMSCRIPTEN__
  if (!Browser::CopyText(std::string(text))) {
    std::fprintf(stderr, "quibbo: could not set the clipboard: the page has none\n");
    return false;
  }
  return true;
#else
  // SDL expects a null-terminated string, which a string_view does not promise, hence the copy.
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    std::fprintf(stderr, "quibbo: could not set the clipboard: %s\n", SDL_GetError());
    return false;
  }
  return true;
#endif
}

}  // namespace engine
