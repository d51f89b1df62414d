/*
 * Checks how promotion records are looked up, rotated and opened, and how the catalogue and the
 * ads object behave across a reload. Tests reach both through their static instances, which
 * BuildCatalogue has to create first. Opened links end up in the fixture's recorder and refusals
 * on stderr, so each outcome can be read back without leaving the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/cross_promotion_manager.h"
#include "game/services/google_ads.h"
#include "services_fixture.h"

namespace {

using game::CrossPromotionManager;
using Id = game::EnumConfig::CrossPromotionId;
using Strings = std::vector<std::string>;

// Both store addresses are filled in, with an App Store one that no test expects, so a link taken
// from the wrong field would show up in the recorder.
CrossPromotionManager::CrossPromotionDTO Record(Id id, std::string url) {
  CrossPromotionManager::CrossPromotionDTO record;
  record.cross_id = id;
  record.googleplay_url = std::move(url);
  record.appstore_url = "https://apps.apple.com/never-read";
  return record;
}

class CrossPromotionTest : public ServicesFixture {
 protected:
  void BuildCatalogue(std::vector<CrossPromotionManager::CrossPromotionDTO> records) {
    // The records are captured by value because a reload builds the scene again after this
    // function has returned.
    Build([records](engine::Scene& s) {
      s.CreateObject("CrossPromotionManager").AddComponent<CrossPromotionManager>().promoted_games =
          records;
      s.CreateObject("GoogleAds").AddComponent<game::GoogleAds>();
    });
    Frames(1);
  }
  static CrossPromotionManager& catalogue() { return *CrossPromotionManager::instance(); }
};

TEST_F(CrossPromotionTest, RecordsAreFoundByGameWhateverTheirOrder) {
  BuildCatalogue({Record(Id::Orvelle, "https://play.example/orvelle"),
                  Record(Id::Tarnip, "https://play.example/tarnip")});
  // Comparing addresses shows that the lookup matches on the id, not the position, and returns the
  // stored record itself instead of a copy.
  EXPECT_EQ(catalogue().GetPromotion(Id::Tarnip), &catalogue().promoted_games[1]);
  EXPECT_EQ(catalogue().GetPromotion(Id::Orvelle), &catalogue().promoted_games[0]);
}

TEST_F(CrossPromotionTest, TheCurrentPromotionWrapsAroundTheRecords) {
  BuildCatalogue(
      {Record(Id::Tarnip, "https://a.example"), Record(Id::Orvelle, "https://b.example")});
  // With two records the index goes 0, 1, 0, 1, 0, 1, so five steps end on the second one.
  for (int i = 0; i < 5; ++i) catalogue().NextPromotion();
  EXPECT_EQ(catalogue().GetCurrentPromotion(), &catalogue().promoted_games[1]);
  catalogue().GetCurrentPromotion()->Navigate();
  EXPECT_EQ(links.recorded(), Strings{"https://b.example"});
}

TEST_F(CrossPromotionTest, AStoreLinkWithARefusedSchemeOpensNothing) {
  BuildCatalogue({Record(Id::Tarnip, "file:///etc/passwd")});
  // Capture starts after the build, so the single line counted below can come only from the
  // refused link.
  testing::internal::CaptureStderr();
  catalogue().GetPromotion(Id::Tarnip)->Navigate();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(links.recorded().empty());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(CrossPromotionTest, DuplicatesInAReloadedSceneRemoveThemselves) {
  BuildCatalogue({Record(Id::Tarnip, "https://a.example")});
  CrossPromotionManager* first = CrossPromotionManager::instance();
  game::GoogleAds* ads = game::GoogleAds::instance();
  catalogue().NextPromotion();
  scene.RequestReload();
  Frames(2);
  // The objects from the first load survive and the newly built ones go, so pointers taken before
  // the reload stay valid.
  EXPECT_EQ(CrossPromotionManager::instance(), first);
  EXPECT_EQ(game::GoogleAds::instance(), ads);
  EXPECT_EQ(scene.FindObjectsOfType<CrossPromotionManager>(true).size(), 1u);
  EXPECT_EQ(scene.FindObjectsOfType<game::GoogleAds>(true).size(), 1u);
}

TEST_F(CrossPromotionTest, TheAdsFacadeIsNeverBusyAndNeverRewards) {
  BuildCatalogue({});
  game::GoogleAds& ads = *game::GoogleAds::instance();
  ads.ShowBanner();
  ads.ShowInterstitial();
  ads.ShowReward();
  ads.HideBanner();
  EXPECT_FALSE(ads.isBusy);
  EXPECT_FALSE(ads.CanReward());
  // An empty catalogue gives null for the current promotion, so callers have to check before they
  // navigate.
  EXPECT_EQ(catalogue().GetCurrentPromotion(), nullptr);
}

}  // namespace
