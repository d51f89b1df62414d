#pragma once
// DejaVu Sans (regular and bold), found through fontconfig and opened with SDL2_ttf, one font
// per pixel size; measures and rasterises strings. Works without a video driver.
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
  static constexpr const char* kFamily = "DejaVu Sans";
  static constexpr const char* kPackage = "fonts-dejavu-core";
  struct Files {
    std::string regular;
    std::string bold;
    // Empty when both were found; else the sentence that says which and how to get it.
    std::string error;
  };
  // Looked up once per process: every library and a check before start-up share it.
  static const Files& Located();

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
