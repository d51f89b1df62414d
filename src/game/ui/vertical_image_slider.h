#pragma once
// The skin picker: one picture per catalogue skin; it snaps and ticks like the song list and
// plays no preview.
#include "game/collections/skins_manager.h"
#include "game/ui/vertical_slider.h"

namespace game {

class VerticalImageSlider : public VerticalSlider {
 public:
  void UpdateSkin(int i, const SkinsManager::SkinDTO& o);

 protected:
  int BuildItems() override;
  void RenderItems(float panelY) override;
  int CatalogueSelection() const override;
};

}  // namespace game
