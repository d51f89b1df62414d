#pragma once
// A cross-promotion button: opens the Google Play page of one promoted game. Among the
// candidates of a bubble switcher it always agrees to be shown, so the switcher cycles through
// the promoted games, one per scene load.
#include "engine/core/component.h"
#include "game/services/enum_config.h"
#include "game/ui/button_bubble_switcher.h"

namespace game {

class ButtonCrossPlay : public engine::Component, public ButtonBubbleSwitcher::IButtonBubble {
 public:
  EnumConfig::CrossPromotionId cross_id = EnumConfig::CrossPromotionId::Tarnip;
  // Activated when the button starts.
  engine::GameObject* button = nullptr;

  bool CanShow() override { return true; }
  engine::GameObject* GetGameObject() override { return &gameObject(); }
  // Bound to the button's click; a game without a record does nothing.
  void OnClick();

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace game
