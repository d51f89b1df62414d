#pragma once
// A pressable element. A click fires on release over the same button that took the press, as
// long as no drag began in between and the button is interactable (its own flag and every
// canvas group above it). The target graphic is tinted by state on real time, so buttons
// answer while the game clock is stopped; a button that is not interactable shows dimmed.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class Graphic;

class Button : public Component {
 public:
  struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
  };

  bool interactable = true;
  ColorBlock colors;
  // The graphic on the same object unless set.
  Graphic* targetGraphic = nullptr;
  // Listeners bind their arguments when they subscribe, e.g. [id] { relay.OnButtonClick(id); }.
  Event<> onClick;
  // Mouse: the pointer came over or left the button. Touch: the press began or ended on it.
  Event<> onPointerEnter;
  Event<> onPointerExit;

  bool IsInteractable() const { return interactable && groups_allow_; }
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }

  // Called by the event router.
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerClick();
  void OnPointerEnter();
  void OnPointerExit();
  // Called by the layout pass: whether the canvas groups above allow interaction.
  void SetGroupsAllow(bool allow) { groups_allow_ = allow; }

  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Color TargetTint() const;

  bool groups_allow_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  Color tint_from_ = Color::White();
  Color tint_to_ = Color::White();
  float tint_elapsed_ = 0;
  bool tint_started_ = false;
};

}  // namespace engine
