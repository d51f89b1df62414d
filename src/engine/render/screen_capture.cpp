/*
 * Turns a PixelBuffer into PNG bytes in memory, then passes them to AtomicFile in a single call.
 * EncodePng has no error result of its own, so WritePng takes an empty vector as an encoder
 * failure, after refusing a frame without pixels.
 */
#include "engine/render/screen_capture.h"

#include <stb/stb_image_write.h>

#include <string_view>

#include "engine/platform/atomic_file.h"

namespace engine {

std::vector<unsigned char> ScreenCapture::EncodePng(const PixelBuffer& pixels) {
  std::vector<unsigned char> png;
  // Captures nothing, so it converts to the plain function pointer stb expects; the vector travels
  // through `context`.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  stbi_write_png_to_func(append, &png, pixels.width(), pixels.height(), 4, pixels.data(),
                         pixels.pitch());
  return png;
}

bool ScreenCapture::WritePng(const PixelBuffer& pixels, const std::string& path,
                             std::string& error) {
  if (pixels.width() <= 0 || pixels.height() <= 0) {
    error = "nothing was drawn to capture";
    return false;
  }
  std::vector<unsigned char> png = EncodePng(pixels);
  if (png.empty()) {
    error = "the PNG encoder failed";
    return false;
  }
  std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  return AtomicFile::Write(path, bytes, error);
}

}  // namespace engine
