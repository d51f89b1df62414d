/*
 * Keeps one SDL texture per engine texture, keyed by serial number. CopyOf uploads on a miss and
 * remembers the result with a weak pointer to its owner; FreeUnowned later drops the entries whose
 * owner has expired.
 */
#include "engine/render/sdl/texture_uploads.h"

#include <SDL.h>

#include <vector>

namespace engine {

namespace {
SDL_Texture* Upload(SDL_Renderer* renderer, const PixelBuffer& pixels) {
  if (pixels.width() <= 0 || pixels.height() <= 0) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                        pixels.width(), pixels.height());
  if (!texture) return nullptr;
  // Both formats take four bytes a pixel, so the source pitch also serves the converted rows.
  std::vector<std::uint8_t> converted(static_cast<std::size_t>(pixels.pitch()) * pixels.height());
  SDL_ConvertPixels(pixels.width(), pixels.height(), SDL_PIXELFORMAT_RGBA32, pixels.data(),
                    pixels.pitch(), SDL_PIXELFORMAT_ARGB8888, converted.data(), pixels.pitch());
  SDL_UpdateTexture(texture, nullptr, converted.data(), pixels.pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}
}  // namespace

SDL_Texture* TextureUploads::CopyOf(const Texture& texture) {
  auto found = copies_.find(texture.serial());
  if (found != copies_.end()) return found->second.sdl;
  SDL_Texture* sdl = Upload(renderer_, texture.pixels());
  // A failed upload is not remembered, so the next draw tries again. The weak pointer is empty
  // unless a shared_ptr owns the texture, and such a copy would go at the next FreeUnowned.
  if (sdl) copies_.emplace(texture.serial(), Copy{texture.weak_from_this(), sdl});
  return sdl;
}

void TextureUploads::FreeUnowned() {
  std::erase_if(copies_, [](const auto& entry) {
    if (!entry.second.owner.expired()) return false;
    SDL_DestroyTexture(entry.second.sdl);
    return true;
  });
}

void TextureUploads::FreeAll() {
  for (const auto& [serial, copy] : copies_) SDL_DestroyTexture(copy.sdl);
  copies_.clear();
}

}  // namespace engine
