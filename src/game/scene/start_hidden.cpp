#include "game/scene/start_hidden.h"

#include "engine/core/game_object.h"

namespace game {

// A delayed call runs after every start step of the frame, the lists' included.
void StartHidden::OnStart() {
  Invoke("Hide", 0, [this] { gameObject().SetActive(false); });
}

}  // namespace game
