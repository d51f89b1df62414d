#pragma once
// The button relay: every interface event the scene binds reaches the screen controller here.
#include <string>

#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace game {

class UiManager : public engine::Component {
 public:
  void OnButtonClick(const std::string& id);
  void OnButtonEnter(const std::string& id);
  void OnButtonExit(const std::string& id);
  void OnTextEndEdit(const std::string& id);
  void OnTextValueChange(const std::string& id);

  // Binds the button's click to OnButtonClick(id) on the relay of the scene.
  static void Bind(engine::Button& button, const std::string& id);
  // Also the pointer enter and exit, for the HUD sound button.
  static void BindHover(engine::Button& button, const std::string& id);
};

}  // namespace game
