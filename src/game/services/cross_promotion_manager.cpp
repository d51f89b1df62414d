/*
 * Looks up link records by game identifier through a map of vector positions, built once when the
 * registered instance is created, and opens a record's store link through MyExtensions. Records
 * have to be in the vector before creation, since one added later is never indexed.
 */
#include "game/services/cross_promotion_manager.h"

#include "engine/core/persistent_instance.h"
#include "game/services/my_extensions.h"

namespace game {

engine::StaticValue<engine::Ref<CrossPromotionManager>> CrossPromotionManager::registered_{nullptr};

void CrossPromotionManager::CrossPromotionDTO::Navigate() const {
  MyExtensions::NavigateToUrl(googleplay_url);
}

CrossPromotionManager* CrossPromotionManager::instance() {
  return engine::PersistentInstance(registered_);
}

void CrossPromotionManager::OnCreate() {
  // A duplicate stops here, so only the registered instance builds an index.
  if (!engine::RegisterPersistent(registered_, *this)) return;
  for (std::size_t i = 0; i < promoted_games.size(); ++i) {
    dict_promoted_games.emplace(promoted_games[i].cross_id, static_cast<int>(i));
  }
}

const CrossPromotionManager::CrossPromotionDTO* CrossPromotionManager::GetPromotion(
    CrossPromotionId cross_id) const {
  auto it = dict_promoted_games.find(cross_id);
  return it == dict_promoted_games.end() ? nullptr
                                         : &promoted_games[static_cast<std::size_t>(it->second)];
}

const CrossPromotionManager::CrossPromotionDTO* CrossPromotionManager::GetCurrentPromotion() const {
  if (promoted_games.empty()) return nullptr;
  // The counter only grows and the remainder wraps it: with two records, 3 selects position 1.
  return &promoted_games[static_cast<std::size_t>(promoted_index) % promoted_games.size()];
}

}  // namespace game
