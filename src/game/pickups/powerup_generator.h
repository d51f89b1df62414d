#pragma once
// Decides which pick-up, if any, a circling spike ball carries: at most one collection pick-up
// (skin or song) per run, by a chance that grows with the chunk count, and otherwise at most one
// regular pick-up per chunk.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace engine {
class GameObject;
struct Template;
}  // namespace engine

namespace game {

class PowerupGenerator : public engine::Component {
 public:
  static PowerupGenerator* instance();
  // The collection chance after `count` chunks.
  static float CollectionChance(int count);

  void OnStart() override;

  // A new pick-up at the world origin, or null.
  engine::GameObject* GetPowerup();
  engine::GameObject* GetCollection();
  engine::GameObject* GetPow();

  std::vector<const engine::Template*> powerups;
  // Index 0 the skin pick-up, index 1 the song pick-up.
  std::vector<const engine::Template*> collection;
  int last_count = 0;
  bool flag_collection = true;

 private:
  static engine::StaticValue<engine::Ref<PowerupGenerator>> _instance;
  static void LogDraw(int count, float chance, bool hit);
  const engine::Template* ChooseCollection();
  engine::GameObject* Make(const engine::Template* recipe);
};

}  // namespace game
