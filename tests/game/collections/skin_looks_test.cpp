// No unlockable skin wears the hazards' colour: a ball that looks like a spike ball misleads.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/texture.h"
#include "game/assets/world_palette.h"
#include "game/collections/skins_manager.h"
#include "game/scene/catalogue_objects.h"
#include "support/game_fixture.h"

namespace skin_looks {

// The mean colour of a picture's opaque pixels.
engine::Color MeanColour(const engine::Texture& texture) {
  double r = 0, g = 0, b = 0;
  int count = 0;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      engine::Color c = texture.pixels().Get(x, y);
      // Pixels less than half opaque are left out, so a transparent surround or a faint edge does
      // not pull the mean away from the colour seen.
      if (c.a < 0.5f) continue;
      r += c.r;
      g += c.g;
      b += c.b;
      ++count;
    }
  }
  // A picture with no counted pixel divides 0.0 by 0 and yields NaN, which fails the EXPECT_GT
  // below instead of passing unseen.
  auto mean = [count](double sum) { return static_cast<float>(sum / count); };
  return {mean(r), mean(g), mean(b), 1};
}

class SkinLooksTest : public testing_support::GameFixture {};

TEST_F(SkinLooksTest, NoUnlockableSkinLooksLikeTheHazardsRed) {
  BuildWithStore([](engine::Scene& s) { game::CatalogueObjects::Build(s); });
  const engine::Color danger = game::WorldPalette::kDanger;
  for (const auto& skin : game::SkinsManager::instance()->skins) {
    if (skin.unlocked) continue;
    engine::Color mean = MeanColour(*skin.game_skin.texture());
    // Straight-line distance between the two colours in RGB: channel differences of 0.2, 0.1 and
    // 0.1 give about 0.245, which is just too close.
    float distance = std::hypot(mean.r - danger.r, mean.g - danger.g, mean.b - danger.b);
    EXPECT_GT(distance, 0.25f) << skin.name << " is close to the spike balls' red";
  }
}

}  // namespace skin_looks
