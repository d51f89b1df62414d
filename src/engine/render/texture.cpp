#include "engine/render/texture.h"

#include <atomic>
#include <cstring>

namespace engine {

namespace {
std::uint64_t NextTextureSerial() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

bool AllOpaque(const PixelBuffer& pixels) {
  const std::uint8_t* p = pixels.data();
  std::size_t bytes = static_cast<std::size_t>(pixels.pitch()) * pixels.height();
  for (std::size_t i = 3; i < bytes; i += 4) {
    if (p[i] != 255) return false;
  }
  return true;
}

bool RowsFlat(const PixelBuffer& pixels) {
  for (int y = 0; y < pixels.height(); ++y) {
    const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * pixels.pitch();
    for (int x = 1; x < pixels.width(); ++x) {
      if (std::memcmp(row, row + 4 * x, 4) != 0) return false;
    }
  }
  return true;
}
}  // namespace

std::shared_ptr<Texture> Texture::Create(PixelBuffer pixels) {
  return std::make_shared<Texture>(std::move(pixels));
}

Texture::Texture(PixelBuffer pixels)
    : pixels_(std::move(pixels)),
      serial_(NextTextureSerial()),
      opaque_(AllOpaque(pixels_)),
      rows_flat_(RowsFlat(pixels_)),
      cells_(rows_flat_ ? TextureCells() : TextureCells::Of(pixels_)) {}

}  // namespace engine
