#pragma once
// The skin and song pickers: their panels (opened and closed by the "showing" and "hiding"
// animations), scroll views, lists and item templates, and the songs panel's music switch.
#include "engine/core/scene.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class ScrollRect;
}

namespace game {

class VerticalSlider;

class PickerObjects {
 public:
  static constexpr float kSkinPad = 150;
  static constexpr float kSongPad = 150;

  static void Build(engine::Scene& scene);

 private:
  static void AddTemplates(engine::Scene& scene);
  static void BuildSkins(engine::Scene& scene);
  static void BuildSongs(engine::Scene& scene);
  // The root with its animator and the card that slides; answers the card.
  static engine::GameObject& BuildPanel(engine::Scene& scene, const char* root, const char* card,
                                        const char* title, engine::TextAnchor titleAlign);
  static VerticalSlider& BuildList(engine::GameObject& card, const char* prefix,
                                   VerticalSlider& slider, engine::GameObject& content);
};

}  // namespace game
