#pragma once
// DejaVu Sans (regular and bold) opened with SDL2_ttf, one font per pixel size; measures and
// rasterises strings. Works without a video driver.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/vec2.h"
#include "engine/render/text_style.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

class FontLibrary {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // Size in pixels of the string's box ('\n' starts a new line); zero when no font opens.
  Vec2 Measure(std::string_view text, const TextStyle& style);
  // White text on transparent pixels (tinted when drawn); null for empty text or no font.
  // The caller frees the surface.
  SDL_Surface* Rasterize(std::string_view text, const TextStyle& style);
  static int PixelSize(float size);

 private:
  _TTF_Font* Font(int pixelSize, bool bold, TextAlign align);

  bool ready_ = false;
  bool reported_ = false;
  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

}  // namespace engine
