/*
 * Fills the shared vertical list with one ImageSlider per skin and supplies the hooks the base
 * class calls to build, draw and select. Every child of the content must carry an ImageSlider,
 * because drawing visits them all unchecked.
 */
#include "game/ui/vertical_image_slider.h"

#include "engine/core/game_object.h"
#include "game/ui/image_slider.h"

namespace game {

int VerticalImageSlider::BuildItems() {
  const auto& skins = SkinsManager::instance()->skins;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    AddItem(static_cast<int>(i)).GetComponent<ImageSlider>()->Create(skins[i]);
  }
  return static_cast<int>(skins.size());
}

void VerticalImageSlider::RenderItems(float panelY) {
  for (engine::Transform* child : transform().children()) {
    child->gameObject().GetComponent<ImageSlider>()->Render(h_view, panelY, pad);
  }
}

int VerticalImageSlider::CatalogueSelection() const {
  return SkinsManager::instance()->GetSelectedIndex();
}

void VerticalImageSlider::UpdateSkin(int i, const SkinsManager::SkinDTO& o) {
  const auto& children = transform().children();
  // Children are taken to stand in catalogue order. An index outside the built items is ignored,
  // as in a call made before OnStart.
  if (i < 0 || i >= static_cast<int>(children.size())) return;
  children[static_cast<std::size_t>(i)]->gameObject().GetComponent<ImageSlider>()->UpdateSkin(o);
}

}  // namespace game
