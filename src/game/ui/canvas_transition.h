#pragma once
// Fade transition of a panel: every showing after the scene's own activation fades it in; the
// message "Hide" fades it out and then deactivates it. The fades run on real time, because the
// pause panel shows while the game clock is stopped.
#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class CanvasTransition : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  bool fading() const { return fading_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  bool OnMessage(std::string_view name) override;

 private:
  void Fade(float to, engine::Ease ease);

  engine::CanvasGroup* canvas = nullptr;
  bool flagIn = false;
  bool fading_ = false;
  float from_ = 0, to_ = 0, elapsed_ = 0;
  engine::Ease ease_ = engine::Ease::OutCubic;
};

}  // namespace game
