#pragma once
// A picture in memory, shared by sprites and materials through std::shared_ptr; immutable once
// made. Each backend keeps its own copies of the textures it draws. A deferred texture knows its
// size at once and paints its pixels the first time they are read (on any thread, once), so art
// that no screen has shown yet costs nothing to make.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/render/pixel_buffer.h"
#include "engine/render/texture_cells.h"

namespace engine {

// Shared ownership lets a backend watch for the texture's end and free its copy then.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  using Paint = std::function<PixelBuffer()>;

  static std::shared_ptr<Texture> Create(PixelBuffer pixels);
  // `paint` must return a picture of exactly `width` by `height` pixels.
  static std::shared_ptr<Texture> Deferred(int width, int height, Paint paint);
  explicit Texture(PixelBuffer pixels);
  Texture(int width, int height, Paint paint);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Unique among the textures of the process, so a texture made where a freed one lived is
  // never taken for it.
  std::uint64_t serial() const { return serial_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Paints a deferred texture first, as the three below do.
  const PixelBuffer& pixels() const;
  // False while a deferred texture's pixels have not been read.
  bool painted() const { return painted_; }
  // Every pixel fully opaque, so a draw without a see-through tint needs no blending.
  bool opaque() const {
    pixels();
    return opaque_;
  }
  // Every row one colour (a vertical gradient), so it can be filled as coloured triangles.
  bool rowsFlat() const {
    pixels();
    return rows_flat_;
  }
  // Its clear, flat and mixed parts, when it is large and has parts to leave out or fill.
  const TextureCells& cells() const {
    pixels();
    return cells_;
  }

 private:
  void Adopt(PixelBuffer pixels) const;

  int width_;
  int height_;
  mutable Paint paint_;
  mutable std::once_flag painting_;
  mutable std::atomic<bool> painted_;
  mutable PixelBuffer pixels_;
  std::uint64_t serial_;
  mutable bool opaque_ = false;
  mutable bool rows_flat_ = false;
  mutable TextureCells cells_;
};

}  // namespace engine
