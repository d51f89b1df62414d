#pragma once
// Pictures drawn once per process: every scene load asks again, so a retry costs no drawing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/static_value.h"
#include "engine/render/sprite.h"

namespace game {

class ArtCache {
 public:
  // Pictures are drawn at this many pixels per world unit, so they stay crisp on dense screens.
  static constexpr float kPixelsPerUnit = 2;

  // The sprite made by `make` the first time `key` is asked for.
  static const engine::Sprite& Get(const std::string& key,
                                   const std::function<engine::Sprite()>& make);
  // Every texture asked for so far: a window paints the ones not yet shown while it waits.
  static std::vector<std::shared_ptr<const engine::Texture>> Textures();

 private:
  static engine::StaticValue<std::map<std::string, engine::Sprite>> sprites_;
};

}  // namespace game
