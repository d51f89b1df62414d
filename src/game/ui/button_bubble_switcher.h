#pragma once
// Shows one of several "bubble" buttons and moves on to the next one at every scene load; the
// rotation counter of each pool lives for the whole program run.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/static_value.h"

namespace game {

class ButtonBubbleSwitcher : public engine::Component {
 public:
  class IButtonBubble {
   public:
    virtual ~IButtonBubble() = default;
    virtual bool CanShow() = 0;
    virtual engine::GameObject* GetGameObject() = 0;
  };

  static constexpr int kMaxAttempts = 99;
  static engine::StaticValue<std::map<std::string, int>> POOL;

  std::string pool_id;
  std::vector<engine::GameObject*> bubble_buttons;

  void OnCreate() override;

 private:
  void Choose(std::size_t k);

  std::vector<IButtonBubble*> buttons;
};

}  // namespace game
