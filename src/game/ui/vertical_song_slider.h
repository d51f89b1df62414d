#pragma once
// The song picker: one item per catalogue song; resting on an unlocked song previews it.
#include <array>

#include "game/collections/songs_manager.h"
#include "game/ui/vertical_slider.h"

namespace game {

class VerticalSongSlider : public VerticalSlider {
 public:
  static constexpr std::array<int, 6> kColors{0xFFD600, 0x1DE9B6, 0x00A7F6,
                                              0x7C4DFF, 0xFF4081, 0xFF5252};
  std::array<int, 6> colors = kColors;

  void UpdateSong(int i, const SongsManager::SongDTO& o);
  void StartPreview();
  void StopPreview();
  void OnFixingEnd() override;

  void OnDisable() override;

 protected:
  int BuildItems() override;
  void RenderItems(float panelY) override;
  int CatalogueSelection() const override;
  void OnLaterActivation() override;
  void OnDragBegun() override;

 private:
  int i_color = 0;
  bool flagFirstDisable = false;
};

}  // namespace game
