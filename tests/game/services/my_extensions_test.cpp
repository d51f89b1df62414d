/*
 * Checks link opening and list shuffling in MyExtensions on an empty scene. The helpers are static
 * and take no scene, yet links arrive in the recorder registered with the fixture's scene, and
 * shuffling follows that scene's random generator.
 */
#include "game/services/my_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services_fixture.h"

namespace {

using game::MyExtensions;

class MyExtensionsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Build([](engine::Scene&) {});
  }
};

TEST_F(MyExtensionsTest, WebAndStoreLinksOpen) {
  MyExtensions::NavigateToUrl("https://vantrel.example.com/quibbo");
  MyExtensions::NavigateToUrl("market://details?id=com.Vantrel.Quibbo");
  EXPECT_EQ(links.recorded(),
            (std::vector<std::string>{
                "https://vantrel.example.com/quibbo",
                "https://play.google.com/store/apps/details?id=com.Vantrel.Quibbo"}));
}

TEST_F(MyExtensionsTest, FileAndShellLookingLinksOpenNothingWithOneLineEach) {
  // Two links fail on their scheme. The other two use https but carry shell characters, so an
  // accepted scheme alone is not enough.
  const char* refused[] = {"file:///home/player/.ssh/id_rsa", "https://x.example/$(reboot)",
                           "https://x.example/a;rm -rf ~", "itms-apps://itunes.apple.com/app/1"};
  for (const char* url : refused) {
    // Capture restarts for each link, so one noisy refusal cannot hide a silent one.
    testing::internal::CaptureStderr();
    MyExtensions::NavigateToUrl(url);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << url << ": " << err;
  }
  EXPECT_TRUE(links.recorded().empty());
}

TEST_F(MyExtensionsTest, ShuffleKeepsTheElementsAndFollowsTheSeed) {
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  scene.random().Seed(7);
  MyExtensions::Shuffle(list);
  std::vector<int> again = {1, 2, 3, 4, 5, 6, 7, 8};
  // Seeding again before the second shuffle is what makes the orders match, since the first one
  // used up random numbers.
  scene.random().Seed(7);
  MyExtensions::Shuffle(again);
  EXPECT_EQ(list, again);
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
