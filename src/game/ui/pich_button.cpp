#include "game/ui/pich_button.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"

namespace game {

void PichButton::OnCreate() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.Subscribe(this, [this] { OnPress(); });
  }
}

void PichButton::OnDestroy() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Unsubscribe(this);
}

// Real time: a press that pauses the game must still see its punch through.
void PichButton::OnPress() {
  engine::PunchScale(scene().Service<engine::TweenManager>(), transform(), {0.3f, 0.3f, 0.3f}, 0.2f,
                     15, 1)
      .SetRealTime(true);
}

}  // namespace game
