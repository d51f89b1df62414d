#pragma once
// The catalogue of promoted sibling games, one record each with its store links; the
// cross-promotion buttons open a record's Google Play page. Persistent: the first one survives
// scene loads, a duplicate destroys its own object.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "game/services/enum_config.h"

namespace game {

class CrossPromotionManager : public engine::Component {
 public:
  using CrossPromotionId = EnumConfig::CrossPromotionId;

  struct CrossPromotionDTO {
    CrossPromotionId cross_id = CrossPromotionId::Tarnip;
    std::string appstore_url;
    // The only link that is read.
    std::string googleplay_url;
    std::string amazon_url;
    std::string windows_url;
    std::string webgl_url;

    void Navigate() const;
  };

  static CrossPromotionManager* instance();

  // Each cross_id at most once.
  std::vector<CrossPromotionDTO> promoted_games;

  // None when the catalogue holds no record for the game.
  const CrossPromotionDTO* GetPromotion(CrossPromotionId cross_id) const;
  // None for an empty catalogue.
  const CrossPromotionDTO* GetCurrentPromotion() const;
  void NextPromotion() { ++promoted_index; }

  void OnCreate() override;

 private:
  static engine::StaticValue<engine::Ref<CrossPromotionManager>> registered_;

  int promoted_index = 0;
  std::map<CrossPromotionId, int> dict_promoted_games;
};

}  // namespace game
