#pragma once
// A picture in memory, shared by sprites and materials through std::shared_ptr; immutable once
// made. Each backend keeps its own copies of the textures it draws.
#include <cstdint>
#include <memory>

#include "engine/render/pixel_buffer.h"
#include "engine/render/texture_cells.h"

namespace engine {

// Shared ownership lets a backend watch for the texture's end and free its copy then.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static std::shared_ptr<Texture> Create(PixelBuffer pixels);
  explicit Texture(PixelBuffer pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Unique among the textures of the process, so a texture made where a freed one lived is
  // never taken for it.
  std::uint64_t serial() const { return serial_; }
  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }
  const PixelBuffer& pixels() const { return pixels_; }
  // Every pixel fully opaque, so a draw without a see-through tint needs no blending.
  bool opaque() const { return opaque_; }
  // Every row one colour (a vertical gradient), so it can be filled as coloured triangles.
  bool rowsFlat() const { return rows_flat_; }
  // Its clear, flat and mixed parts, when it is large and has parts to leave out or fill.
  const TextureCells& cells() const { return cells_; }

 private:
  PixelBuffer pixels_;
  std::uint64_t serial_;
  bool opaque_;
  bool rows_flat_;
  TextureCells cells_;
};

}  // namespace engine
