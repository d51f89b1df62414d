/*
 * Tests how a locked skin is picked at random and what the skins manager saves and refuses. The
 * walk that turns a number into an index is checked on its own. The manager tests then load four
 * skins over a saved store, so values meant to be read at load have to be written before Load is
 * called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "game/collections/discovery_walk.h"
#include "game/collections/skins_manager.h"
#include "game/flow/saved_keys.h"
#include "support/game_fixture.h"

namespace {

// The number is compared with the running sum of weights, bounds included: with 0.3, 0.2, 0.1, the
// number 0.3 gives index 0, and 0.45 gives 1 as it lies under 0.5. Two edges follow: 0 picks the
// first entry even when its weight is 0, and a number above the total, such as 0.31 against 0.3,
// falls to the last.
TEST(DiscoveryWalkTest, WalksTheWeightsInOrder) {
  struct Case {
    std::vector<float> weights;
    float r;
    int chosen;
  };
  const Case cases[] = {
      {{0.3f, 0.2f, 0.1f}, 0.0f, 0}, {{0.3f, 0.2f, 0.1f}, 0.3f, 0}, {{0.3f, 0.2f, 0.1f}, 0.45f, 1},
      {{0, 0.2f, 0.1f}, 0.1f, 1},    {{0, 0.2f, 0.1f}, 0.0f, 0},    {{0.3f, 0, 0}, 0.31f, 2},
      {{0, 0, 0}, 0.0f, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(game::DiscoveryWalk::Choose(c.weights, c.r), c.chosen);
}

class SkinsLoadTest : public testing_support::GameFixture {
 protected:
  game::SkinsManager& Load() {
    game::SkinsManager* made = nullptr;
    BuildWithStore([&made](engine::Scene& s) {
      auto& skins = s.CreateObject("SkinsManager").AddComponent<game::SkinsManager>();
      for (const char* name : {"default", "a", "b", "c"}) {
        game::SkinsManager::SkinDTO skin;
        skin.name = name;
        // Names are told apart by first letter: "c" gets four stars, the others two, and "default"
        // alone starts unlocked.
        skin.stars = name[0] == 'c' ? 4 : 2;
        skin.unlocked = name[0] == 'd';
        skins.skins.push_back(skin);
      }
      made = &skins;
    });
    return *made;
  }
};

TEST_F(SkinsLoadTest, OnlyASavedOneUnlocksAndWeightsFollowStars) {
  // A saved 2 does not unlock "a", while the saved 1 unlocks "b". Still locked, "a" keeps its
  // two-star weight of 0.2, and the four-star "c" weighs 0.
  store().SetInt(game::SavedKeys::SkinUnlock("a"), 2);
  store().SetInt(game::SavedKeys::SkinUnlock("b"), 1);
  game::SkinsManager& skins = Load();
  EXPECT_FALSE(skins.skins[1].unlocked);
  EXPECT_FLOAT_EQ(skins.skins[1].freq, 0.2f);
  EXPECT_TRUE(skins.skins[2].unlocked);
  EXPECT_FLOAT_EQ(skins.skins[3].freq, 0);
  EXPECT_FALSE(skins.IsNewbie());
  EXPECT_FALSE(skins.IsComplete());
}

// The four-star skin can never be discovered, so owning the others completes the collection,
// and a later pick-up leaves the player's choice alone instead of selecting the first skin.
TEST_F(SkinsLoadTest, OnceAllThatCanBeDiscoveredIsOwnedAPickUpChangesNothing) {
  game::SkinsManager& skins = Load();
  EXPECT_TRUE(skins.IsNewbie());
  skins.DiscoverSkin();
  EXPECT_FALSE(skins.IsComplete());
  skins.DiscoverSkin();
  // Either of the two may be discovered first, so both are checked after the second call.
  EXPECT_TRUE(skins.skins[1].unlocked && skins.skins[2].unlocked);
  EXPECT_FALSE(skins.skins[3].unlocked);
  EXPECT_EQ(Durable().GetInt(game::SavedKeys::SkinUnlock("a"), 0), 1);
  EXPECT_TRUE(skins.IsComplete());
  skins.SetSelectedIndex(1);
  for (int pickUp = 0; pickUp < 3; ++pickUp) skins.DiscoverSkin();
  EXPECT_EQ(skins.selectedSkin, "a");
  EXPECT_EQ(Durable().GetString(game::SavedKeys::kSelectedSkin, ""), "a");
  EXPECT_FALSE(skins.skins[3].unlocked);
}

TEST_F(SkinsLoadTest, ALockedSelectionIsRefused) {
  game::SkinsManager& skins = Load();
  // Index 1 is a locked skin and 9 lies beyond the four loaded; both calls leave the selection on
  // "default".
  skins.SetSelectedIndex(1);
  skins.SetSelectedIndex(9);
  EXPECT_EQ(skins.selectedSkin, "default");
  EXPECT_EQ(skins.GetSelectedIndex(), 0);
}

}  // namespace
