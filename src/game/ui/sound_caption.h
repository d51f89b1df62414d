#pragma once
// Keeps a sound button's caption in step with the sound state, so that silencing the game shows
// on the title, where nothing plays yet to tell: "MUTED" in silence, "SOUND" otherwise.
#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class SoundCaption : public engine::Component {
 public:
  // Set by the scene.
  engine::Text* caption = nullptr;

  void OnFrame() override;
};

}  // namespace game
