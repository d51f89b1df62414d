#pragma once
// A picture in memory, uploaded lazily to whichever SDL renderer draws it. Shared by sprites
// and materials through std::shared_ptr; immutable once made.
#include <cstdint>
#include <memory>

#include "engine/render/pixel_buffer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture {
 public:
  static std::shared_ptr<Texture> Create(PixelBuffer pixels);
  explicit Texture(PixelBuffer pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // Unique among the textures of the process, so a texture made where a freed one lived is
  // never taken for it.
  std::uint64_t serial() const { return serial_; }
  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }
  const PixelBuffer& pixels() const { return pixels_; }
  // The copy on `renderer`, made on first use; `rendererAlive` turns false when the renderer
  // goes, and the copy then goes with it.
  SDL_Texture* Upload(SDL_Renderer* renderer,
                      const std::shared_ptr<const bool>& rendererAlive) const;

 private:
  void Release() const;

  PixelBuffer pixels_;
  std::uint64_t serial_;
  mutable SDL_Renderer* owner_ = nullptr;
  mutable std::weak_ptr<const bool> owner_alive_;
  mutable SDL_Texture* uploaded_ = nullptr;
};

}  // namespace engine
