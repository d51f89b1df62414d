#pragma once
// Enumerations shared by the services.
namespace game {

struct EnumConfig {
  // The sibling games the title and game-over screens promote.
  enum class CrossPromotionId { Tarnip = 0, Orvelle = 1 };
};

}  // namespace game
