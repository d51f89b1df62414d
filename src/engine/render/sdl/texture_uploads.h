#pragma once
// The copies of textures on one SDL renderer: made on a texture's first draw, kept while the
// texture lives, freed once it is gone and all at once before the renderer goes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureUploads {
 public:
  explicit TextureUploads(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureUploads(const TextureUploads&) = delete;
  TextureUploads& operator=(const TextureUploads&) = delete;
  ~TextureUploads() { FreeAll(); }

  // The copy of `texture`, uploaded on first use; null when the renderer cannot make it.
  SDL_Texture* CopyOf(const Texture& texture);
  // Frees the copies of textures that are gone.
  void FreeUnowned();
  void FreeAll();
  std::size_t size() const { return copies_.size(); }

 private:
  struct Copy {
    std::weak_ptr<const Texture> owner;
    SDL_Texture* sdl;
  };

  SDL_Renderer* renderer_;
  // By serial: a texture made where a freed one lived never finds the old copy.
  std::unordered_map<std::uint64_t, Copy> copies_;
};

}  // namespace engine
