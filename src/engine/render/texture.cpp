#include "engine/render/texture.h"

#include <SDL.h>

#include <atomic>
#include <vector>

namespace engine {

namespace {
std::uint64_t NextTextureSerial() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}
}  // namespace

std::shared_ptr<Texture> Texture::Create(PixelBuffer pixels) {
  return std::make_shared<Texture>(std::move(pixels));
}

Texture::Texture(PixelBuffer pixels) : pixels_(std::move(pixels)), serial_(NextTextureSerial()) {}

Texture::~Texture() {
  Release();
}

// A dead renderer already freed its textures; only a live one needs the copy destroyed.
void Texture::Release() const {
  if (uploaded_ && !owner_alive_.expired()) SDL_DestroyTexture(uploaded_);
  uploaded_ = nullptr;
  owner_ = nullptr;
  owner_alive_.reset();
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer,
                             const std::shared_ptr<const bool>& rendererAlive) const {
  if (uploaded_ && owner_ == renderer && !owner_alive_.expired()) return uploaded_;
  Release();
  if (width() <= 0 || height() <= 0) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width(), height());
  if (!texture) return nullptr;
  std::vector<std::uint8_t> converted(static_cast<std::size_t>(pixels_.pitch()) * height());
  SDL_ConvertPixels(width(), height(), SDL_PIXELFORMAT_RGBA32, pixels_.data(), pixels_.pitch(),
                    SDL_PIXELFORMAT_ARGB8888, converted.data(), pixels_.pitch());
  SDL_UpdateTexture(texture, nullptr, converted.data(), pixels_.pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  uploaded_ = texture;
  owner_ = renderer;
  owner_alive_ = rendererAlive;
  return uploaded_;
}

}  // namespace engine
