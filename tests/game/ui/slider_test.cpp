/*
 * Checks the arithmetic of the list sliders on plain numbers, then the skin and song pickers in a
 * built scene. The picker tests place items or the list at known distances and compare the drawn
 * pose, the resting position and the music clip. Most figures follow from a spacing of 150 units
 * between items, so a change of that spacing moves the expected values too.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/collections/songs_manager.h"
#include "game/ui/image_slider.h"
#include "game/ui/slider_motion.h"
#include "game/ui/song_slider.h"
#include "game/ui/vertical_song_slider.h"
#include "ui_fixture.h"

namespace {

using game::SliderMotion;

TEST(SliderMotionTest, TickWalk) {
  struct Case {
    float L, T, P;
    bool ticks;
    float T_after;
  };
  // In these cases a tick leaves T on a multiple of 150 and no tick leaves it as it was: the third
  // row takes 500 to 300, while the last keeps its 500.
  const Case cases[] = {
      {0, 500, 320, true, 0},   {0, 100, 320, false, 100},   {320, 500, 0, true, 300},
      {300, 0, 300, true, 300}, {300, 300, 300, false, 300}, {10, 500, 140, false, 500},
  };
  for (const Case& c : cases) {
    // Tick changes its second argument, so it gets a copy and the table stays constant.
    float T = c.T;
    EXPECT_EQ(SliderMotion::Tick(c.L, T, c.P, 150), c.ticks) << c.L << " " << c.P;
    EXPECT_EQ(T, c.T_after);
  }
}

TEST(SliderMotionTest, SelectedRoundsDownAndPanelRoundsHalvesToEven) {
  // 299 / 150 is 1.99 and still selects item 1; the choice moves on at the full 300.
  EXPECT_EQ(SliderMotion::Selected(299, 150), 1);
  EXPECT_EQ(SliderMotion::Selected(300, 150), 2);
  // Rounding halves up would give 3 here, so this value tells the two rules apart; 3.5 gives 4
  // under both.
  EXPECT_EQ(SliderMotion::PanelPosition(2.5f), 2);
  EXPECT_EQ(SliderMotion::PanelPosition(3.5f), 4);
}

class PickerTest : public UiFixture {
 protected:
  engine::GameObject* Item(const char* list, int i) {
    // The index is not checked, so the list must already hold that many children.
    return &Object(list)->transform().children()[static_cast<std::size_t>(i)]->gameObject();
  }
  engine::RectTransform* SongsRect() {
    return Object("songs-content")->GetComponent<engine::RectTransform>();
  }
  // Opens the songs with song `index` unlocked and the music stopped, and lets the list glide
  // slowly from 70 units short of that song, so it snaps to it.
  game::VerticalSongSlider* StartSnappingToSong(int index) {
    BuildScreens();
    gui()->OnButtonClick("btn-go-songs");
    Frames(30);
    auto* list = Object("songs-content")->GetComponent<game::VerticalSongSlider>();
    game::SongsManager::instance()->songs[static_cast<std::size_t>(index)].unlocked = true;
    sound()->StopMusic();
    Frames(40);
    // With a spacing of 150 and song 2 this is 2 * 150 - 70 = 230, leaving 70 units to go to its
    // resting place at 300.
    SongsRect()->setAnchoredPosition({0, list->pad * static_cast<float>(index) - 70});
    Object("songs-viewport")->GetComponent<engine::ScrollRect>()->setVelocity({0, 200});
    // One frame lets the list notice the slow speed and begin to snap, which the callers check
    // first.
    Frames(1);
    return list;
  }
};

TEST_F(PickerTest, SkinItemDrawsByDistanceFromTheCentre) {
  BuildScreens();
  auto& item = *Item("skins-content", 0);
  auto* slider = item.GetComponent<game::ImageSlider>();
  float h = Object("skins-viewport")->GetComponent<engine::RectTransform>()->sizeDelta.y;
  float pad = 150;
  struct Case {
    float panel;
    float scale, x, angle, shadow;
  };
  // Values run in a straight line over one spacing. At 75, half way, the scale is 1 + 0.5 * 0.5 =
  // 1.25 and x is -30 + 50 * 0.5 = -5.
  const Case cases[] = {{0, 1.5f, 20, -10, 1}, {75, 1.25f, -5, -5, 0.5f}, {150, 1, -30, 0, 0}};
  for (const Case& c : cases) {
    slider->Render(h, c.panel, pad);
    EXPECT_FLOAT_EQ(item.transform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(item.GetComponent<engine::RectTransform>()->anchoredPosition().x, c.x);
    EXPECT_FLOAT_EQ(item.transform().localRotation(), c.angle);
    EXPECT_FLOAT_EQ(
        item.transform().children()[0]->gameObject().GetComponent<engine::Image>()->color.a,
        c.shadow);
  }
  // Beyond one spacing the scale must stop at 1; the same line carried on to 400 would give about
  // 0.17.
  slider->Render(h, 400, pad);
  EXPECT_FLOAT_EQ(item.transform().localScale().x, 1);
}

TEST_F(PickerTest, SongColoursRepeatEverySixItems) {
  EXPECT_EQ(game::SongSlider::ToColor(0xFFD600), (engine::Color{1, 214 / 255.0f, 0, 1}));
  EXPECT_EQ(game::VerticalSongSlider::kColors[6 % 6], 0xFFD600);
}

TEST_F(PickerTest, SlowGlideSnapsToTheNearestItemAndPreviewsOnlyUnlockedSongs) {
  auto* list = StartSnappingToSong(2);
  // Asserted first because the positions expected below rest on it.
  ASSERT_EQ(list->pad, 150);
  EXPECT_TRUE(list->fixing());
  // 70 units at 300 a second take about 0.23 s, and 0.1 s is added as a margin.
  Seconds(70.0f / 300 + 0.1f);
  EXPECT_FALSE(list->fixing());
  EXPECT_EQ(SongsRect()->anchoredPosition().y, 300);
  EXPECT_EQ(list->GetSelected(), 2);
  EXPECT_EQ(sound()->musicSource->clip(), game::SongsManager::instance()->songs[2].audio);
}

TEST_F(PickerTest, ClosingTheSongsWhileTheListSnapsStartsNoPreview) {
  auto* list = StartSnappingToSong(2);
  ASSERT_TRUE(list->fixing());
  gui()->OnButtonClick("btn-panel-songs-close");
  // Longer than the snap needs, so a preview that survived the closing would have started by now.
  Seconds(1);
  EXPECT_FALSE(list->fixing());
  EXPECT_NE(sound()->musicSource->clip(), game::SongsManager::instance()->songs[2].audio);
}

}  // namespace
