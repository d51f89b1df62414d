#include "game/services/button_cross_play.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "game/services/cross_promotion_manager.h"
#include "game/services/my_extensions.h"

namespace game {

// A trigger: the area sits in canvas units, which overlap the world, and must never push a ball.
void ButtonCrossPlay::OnCreate() {
  auto& area = gameObject().AddComponent<engine::BoxCollider2D>();
  area.setIsTrigger(true);
  if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    area.setSize(rect->size());
  }
}

void ButtonCrossPlay::OnStart() {
  if (button) button->SetActive(true);
}

void ButtonCrossPlay::OnClick() {
  const CrossPromotionManager* catalogue = CrossPromotionManager::instance();
  const auto* promotion = catalogue ? catalogue->GetPromotion(cross_id) : nullptr;
  if (promotion) MyExtensions::NavigateToUrl(promotion->googleplay_url);
}

}  // namespace game
