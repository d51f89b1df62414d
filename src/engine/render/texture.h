#pragma once
// A picture in memory, uploaded lazily to whichever SDL renderer draws it. Shared by sprites
// and materials through std::shared_ptr; immutable once made.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/pixel_buffer.h"
#include "engine/render/scaled_copies.h"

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
  // The pixels as premultiplied ARGB words, row after row, made on first use: what the
  // offscreen rasteriser samples.
  const std::uint32_t* premultiplied() const;

  // Premultiplied texels at 1 / 2^level of the full size (level 0 is the full picture), each
  // texel the box average of the four under it; `opaque` when no texel lets anything through.
  struct Level {
    int index = 0;
    const std::uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
  };
  // Levels stop at one texel wide or high; past that the smallest comes back.
  Level MipLevel(int level) const;

  // Stretched copies of this texture that the offscreen blitter made and keeps with it.
  ScaledCopies& scaledCopies() const { return scaled_copies_; }

  // The copy on `renderer`, made on first use; `rendererAlive` turns false when the renderer
  // goes, and the copy then goes with it.
  SDL_Texture* Upload(SDL_Renderer* renderer,
                      const std::shared_ptr<const bool>& rendererAlive) const;

 private:
  void Release() const;
  void AddMipLevel() const;

  struct LevelData {
    std::vector<std::uint32_t> texels;
    int width = 0;
    int height = 0;
    bool opaque = false;
  };

  PixelBuffer pixels_;
  std::uint64_t serial_;
  mutable std::vector<std::uint32_t> premultiplied_;
  mutable std::vector<LevelData> mips_;
  mutable ScaledCopies scaled_copies_;
  mutable SDL_Renderer* owner_ = nullptr;
  mutable std::weak_ptr<const bool> owner_alive_;
  mutable SDL_Texture* uploaded_ = nullptr;
};

}  // namespace engine
