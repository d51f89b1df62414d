/*
 * Rasterizes a string on its first request and hands out the kept texture afterwards. Get stamps
 * each entry with the current frame; EndFrame drops stale entries, then advances the count.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>

namespace engine {

namespace {
PixelBuffer ToPixels(SDL_Surface* surface) {
  PixelBuffer pixels(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch());
  return pixels;
}
}  // namespace

const TextCache::Entry& TextCache::Get(std::string_view text, const TextStyle& style) {
  int pixelSize = FontLibrary::PixelSize(style.size);
  auto it = entries_.find(KeyView{text, pixelSize, style.bold, style.align});
  if (it == entries_.end()) {
    // A failed rasterization is stored too, with a null texture, so it isn't retried on every
    // request.
    Entry entry;
    if (SDL_Surface* surface = fonts_.Rasterize(text, style)) {
      entry.texture = Texture::Create(ToPixels(surface));
      entry.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
    }
    it = entries_.emplace(Key{std::string(text), pixelSize, style.bold, style.align}, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void TextCache::EndFrame(long keepFrames) {
  // With 120, an entry last used in frame 10 goes at the end of frame 131.
  std::erase_if(entries_,
                [&](const auto& item) { return frame_ - item.second.lastUsed > keepFrames; });
  ++frame_;
}

}  // namespace engine
