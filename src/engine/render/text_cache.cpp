#include "engine/render/text_cache.h"

#include <SDL.h>

namespace engine {

TextCache::TextCache(FontLibrary& fonts, SDL_Renderer* renderer)
    : fonts_(fonts), renderer_(renderer) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
}

const TextCache::Entry& TextCache::Get(std::string_view text, const TextStyle& style) {
  int pixelSize = FontLibrary::PixelSize(style.size);
  auto it = entries_.find(std::make_tuple(text, pixelSize, style.bold, style.align));
  if (it == entries_.end()) {
    Entry entry;
    if (SDL_Surface* surface = fonts_.Rasterize(text, style)) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      }
    }
    it = entries_.emplace(Key{std::string(text), pixelSize, style.bold, style.align}, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void TextCache::EndFrame(long keepFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine
