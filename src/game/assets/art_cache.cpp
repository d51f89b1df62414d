/*
 * Hands out sprites from one process-wide map and runs the maker only when the key is missing; the
 * key alone decides a match, whatever the maker captured.
 */
#include "game/assets/art_cache.h"

namespace game {

engine::StaticValue<std::map<std::string, engine::Sprite>> ArtCache::sprites_{{}};

const engine::Sprite& ArtCache::Get(const std::string& key,
                                    const std::function<engine::Sprite()>& make) {
  auto found = sprites_->find(key);
  if (found != sprites_->end()) return found->second;
  // Map nodes stay put, so references returned earlier survive later inserts.
  return sprites_->emplace(key, make()).first->second;
}

std::vector<std::shared_ptr<const engine::Texture>> ArtCache::Textures() {
  std::vector<std::shared_ptr<const engine::Texture>> textures;
  for (const auto& [key, sprite] : sprites_.get()) {
    if (sprite) textures.push_back(sprite.texture());
  }
  return textures;
}

}  // namespace game
