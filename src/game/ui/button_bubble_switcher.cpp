/*
 * Picks one candidate by a per-pool counter that outlives the scene, activates it and deactivates
 * the others. If every attempt is refused, all candidates keep their state.
 */
#include "game/ui/button_bubble_switcher.h"

#include "engine/core/game_object.h"

namespace game {

engine::StaticValue<std::map<std::string, int>> ButtonBubbleSwitcher::POOL{{}};

void ButtonBubbleSwitcher::OnCreate() {
  buttons.clear();
  for (engine::GameObject* candidate : bubble_buttons) {
    buttons.push_back(candidate->GetComponent<IButtonBubble>());
  }
  if (buttons.empty()) return;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    int counter = POOL->try_emplace(pool_id, 0).first->second;
    // Advances even when the candidate refuses, so the next attempt tries its neighbour: with
    // three buttons, counter 4 gives index 1, then 5 gives 2.
    POOL.get()[pool_id] = counter + 1;
    std::size_t index = static_cast<std::size_t>(counter) % buttons.size();
    if (buttons[index]->CanShow()) {
      Choose(index);
      return;
    }
  }
}

void ButtonBubbleSwitcher::Choose(std::size_t k) {
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->GetGameObject()->SetActive(i == k);
}

}  // namespace game
