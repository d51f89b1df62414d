/*
 * Holds a picture's pixels and the facts that drawing code asks about them. A texture made from
 * pixels adopts them in its constructor; a deferred one keeps a paint function until pixels()
 * first needs the result. Both ways end in Adopt, which works out the opacity, flat rows and cells
 * together.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {
// Starts at 1; the atomic count keeps serials distinct when several threads make textures.
std::uint64_t NextTextureSerial() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

// Alpha is the fourth byte of a texel, hence the start at 3.
bool AllOpaque(const PixelBuffer& pixels) {
  const std::uint8_t* p = pixels.data();
  std::size_t bytes = static_cast<std::size_t>(pixels.pitch()) * pixels.height();
  for (std::size_t i = 3; i < bytes; i += 4) {
    if (p[i] != 255) return false;
  }
  return true;
}

// Compares each texel with the first of its own row; different rows may differ in colour.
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

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Paint paint) {
  return std::make_shared<Texture>(width, height, std::move(paint));
}

Texture::Texture(PixelBuffer pixels)
    : width_(pixels.width()),
      height_(pixels.height()),
      painted_(true),
      serial_(NextTextureSerial()) {
  Adopt(std::move(pixels));
}

Texture::Texture(int width, int height, Paint paint)
    : width_(width),
      height_(height),
      paint_(std::move(paint)),
      painted_(false),
      serial_(NextTextureSerial()) {}

// Sprites cut their rects from the promised size, so a picture of another size is a fault.
const PixelBuffer& Texture::pixels() const {
  std::call_once(painting_, [this] {
    if (!paint_) return;
    PixelBuffer painted = std::exchange(paint_, nullptr)();
    if (painted.width() != width_ || painted.height() != height_) {
      throw std::logic_error("Texture: painted " + std::to_string(painted.width()) + "x" +
                             std::to_string(painted.height()) + " where " + std::to_string(width_) +
                             "x" + std::to_string(height_) + " was promised");
    }
    Adopt(std::move(painted));
    // Set after Adopt, so whoever sees painted() true finds the derived facts ready.
    painted_ = true;
  });
  return pixels_;
}

void Texture::Adopt(PixelBuffer pixels) const {
  pixels_ = std::move(pixels);
  opaque_ = AllOpaque(pixels_);
  // Must come before the cells, which are left empty for a picture with flat rows.
  rows_flat_ = RowsFlat(pixels_);
  cells_ = rows_flat_ ? TextureCells() : TextureCells::Of(pixels_);
}

}  // namespace engine
