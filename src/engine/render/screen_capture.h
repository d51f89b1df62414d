#pragma once
// Encodes a frame as PNG and writes it atomically, so a reader never sees half a picture.
#include <string>
#include <vector>

#include "engine/render/pixel_buffer.h"

namespace engine {

class ScreenCapture {
 public:
  static std::vector<unsigned char> EncodePng(const PixelBuffer& pixels);
  static bool WritePng(const PixelBuffer& pixels, const std::string& path, std::string& error);
};

}  // namespace engine
