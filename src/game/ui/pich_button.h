#pragma once
// Press animation: the button's object swings its scale around its rest value on each click.
#include "engine/core/component.h"

namespace game {

class PichButton : public engine::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnPress();
};

}  // namespace game
