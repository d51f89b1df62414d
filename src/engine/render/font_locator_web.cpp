#include <fstream>

#include "engine/render/font_locator.h"

namespace engine {

namespace {
// The page brings its own fonts in its preloaded data; a browser has no fontconfig.
constexpr const char* kWebFontFamily = "DejaVu Sans";
constexpr const char* kWebRegularFont = "/fonts/DejaVuSans.ttf";
constexpr const char* kWebBoldFont = "/fonts/DejaVuSans-Bold.ttf";
}  // namespace

FontLocator::FontLocator() : config_(nullptr) {}

FontLocator::~FontLocator() = default;

std::string FontLocator::Find(const std::string& family, bool bold) const {
  if (family != kWebFontFamily) return "";
  std::string file = bold ? kWebBoldFont : kWebRegularFont;
  return std::ifstream(file, std::ios::binary).good() ? file : "";
}

}  // namespace engine
