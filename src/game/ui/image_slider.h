#pragma once
// One item of the skin list: the skin's picture (a black silhouette while locked) with a shadow;
// the centred item grows, shifts right, tilts and shows its shadow.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "game/collections/skins_manager.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ImageSlider : public engine::Component {
 public:
  void Create(const SkinsManager::SkinDTO& o);
  void UpdateSkin(const SkinsManager::SkinDTO& o);
  void Render(float h_view, float panel_y, float pad);

  void OnCreate() override;

 private:
  engine::RectTransform* rt = nullptr;
  engine::Image* img = nullptr;
  engine::Image* shadow_img = nullptr;
  engine::Color l_shadow_color = engine::Color::Clear();
};

}  // namespace game
