/*
 * Turns a text style into an opened SDL_ttf font and uses it to measure or rasterise strings. Both
 * paths go through Font, which opens a size and weight on first use and keeps it until the library
 * is destroyed. File paths come from one process-wide lookup, while the opened fonts belong to
 * each library.
 */
#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "engine/render/font_locator.h"

namespace engine {

const FontLibrary::Files& FontLibrary::Located() {
  static const Files files = [] {
    FontLocator fonts;
    Files found{fonts.Find(kFamily, false), fonts.Find(kFamily, true), ""};
    // With both files missing the sentence names the plain family; "Bold" is added only when the
    // regular file was found.
    if (found.regular.empty() || found.bold.empty()) {
      found.error = std::string("cannot find the font ") + kFamily +
                    (found.regular.empty() ? "" : " Bold") + "; install the " + kPackage +
                    " package";
    }
    return found;
  }();
  return files;
}

FontLibrary::FontLibrary() : ready_(TTF_Init() == 0) {}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit shuts the library down. Entries may be null, since failed
  // openings are kept too.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

int FontLibrary::PixelSize(float size) {
  // Rounds to the nearest whole size within 1 to 512: 12.6 gives 13, 0.2 gives 1 and 900 gives
  // 512.
  return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

_TTF_Font* FontLibrary::Font(int pixelSize, bool bold, TextAlign align) {
  if (!ready_) return nullptr;
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    const std::string& path = bold ? Located().bold : Located().regular;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !reported_) {
      reported_ = true;
      std::cerr << "quibbo: cannot open the font " << kFamily << " ("
                << (path.empty() ? Located().error : TTF_GetError()) << "). Text is not drawn.\n";
    }
    // A null font is stored as well, so a size that failed is not tried again at each call.
    it = fonts_.emplace(key, font).first;
  }
  // Alignment is state of the shared font and not part of the key, so it is set again at every
  // request.
  if (it->second) {
    TTF_SetFontWrappedAlign(it->second, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                        : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                     : TTF_WRAPPED_ALIGN_RIGHT);
  }
  return it->second;
}

Vec2 FontLibrary::Measure(std::string_view text, const TextStyle& style) {
  TTF_Font* font = Font(PixelSize(style.size), style.bold, style.align);
  if (!font || text.empty()) return {};
  int width = 0;
  int lines = 0;
  std::size_t begin = 0;
  // The bound includes the end of the text, so a final newline adds an empty line: "a\n" counts
  // two lines.
  while (begin <= text.size()) {
    std::size_t end = std::min(text.find('\n', begin), text.size());
    std::string line(text.substr(begin, end - begin));
    int w = 0;
    int h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    width = std::max(width, w);
    ++lines;
    begin = end + 1;
  }
  return {static_cast<float>(width), static_cast<float>(lines * TTF_FontLineSkip(font))};
}

SDL_Surface* FontLibrary::Rasterize(std::string_view text, const TextStyle& style) {
  TTF_Font* font = Font(PixelSize(style.size), style.bold, style.align);
  if (!font || text.empty()) return nullptr;
  // A string_view need not end in a zero byte, which SDL_ttf needs.
  std::string copy(text);
  // A wrap length of 0 breaks lines only at newlines.
  return TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255}, 0);
}

}  // namespace engine
