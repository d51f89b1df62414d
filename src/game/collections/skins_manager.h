#pragma once
// The ball skins: an ordered catalogue with the unlocked records and the selection remembered
// across launches. Persistent, so it reads its saved keys once per launch.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "engine/render/sprite.h"

namespace game {

class SkinsManager : public engine::Component {
 public:
  struct SkinDTO {
    std::string name;
    int stars = 1;
    engine::Sprite game_skin;
    engine::Sprite list_skin;
    engine::Color trail_color{1, 0, 0, 1};
    bool unlocked = false;
    float freq = 0;
  };

  static SkinsManager* instance();

  std::vector<SkinDTO> skins;
  std::string selectedSkin;

  const SkinDTO* FindSkin(int i) const;
  int FindIndex(std::string_view name) const;
  int GetSelectedIndex() const;
  // An empty catalogue answers a blank record.
  const SkinDTO& GetSelectedSkin() const;
  void SetSelectedIndex(int i);
  // Exactly one record is unlocked.
  bool IsNewbie() const;
  // Every record is unlocked (also for an empty catalogue).
  bool IsComplete() const;
  // Unlocks one record drawn by rarity, selects it and announces it.
  void DiscoverSkin();

  void OnCreate() override;

 private:
  static constexpr std::size_t kNameRoom = 32;
  static engine::StaticValue<engine::Ref<SkinsManager>> registered_;
  std::vector<float> weights_;
  std::string unlock_key_;
};

}  // namespace game
