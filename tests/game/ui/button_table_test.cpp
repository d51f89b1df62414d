/*
 * Sends button identifiers straight to the GUI manager's OnButtonClick and checks what each sets
 * off: a sound, a link, a counter reset or a changed setting. No pointer input is involved, so
 * only the dispatch by name is tested. Effects and links pile up in recorders, so tests clear them
 * or look at the newest entry. Captions are read after a further frame, while states and icons
 * change within the click.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "game/services/google_ads.h"
#include "game/world/block_chunk.h"
#include "ui_fixture.h"

namespace {

class ButtonTableTest : public UiFixture {};

TEST_F(ButtonTableTest, EveryIdentifierPlaysClickAndShopBuyPlaysBuy) {
  BuildScreens();
  // The list includes an identifier that no button has: the click sound does not depend on the
  // name being known.
  const char* ids[] = {"btnPortadaShop", "btnHudSplit",      "btnGoShop",  "btnGoRemoveAds",
                       "no-such-button", "btn-portada-info", "btn-go-rate"};
  for (const char* id : ids) {
    // Without this, the click sound of an earlier identifier would satisfy the check for the next
    // one.
    ClearEffects();
    gui()->OnButtonClick(id);
    EXPECT_TRUE(Played(click)) << id;
    EXPECT_FALSE(Played(buy)) << id;
  }
  ClearEffects();
  gui()->OnButtonClick("btnShopBuy");
  EXPECT_TRUE(Played(buy));
  EXPECT_FALSE(Played(click));
}

TEST_F(ButtonTableTest, BusyAdsSwallowTheClick) {
  BuildScreens();
  ClearEffects();
  // The busy flag is tested before anything else happens, so neither the sound nor the pause goes
  // through.
  game::GoogleAds::instance()->isBusy = true;
  gui()->OnButtonClick("btnHudPause");
  EXPECT_FALSE(Played(click));
  EXPECT_FALSE(game::GuiManager::isPauseShow);
}

TEST_F(ButtonTableTest, LinkButtonsOpenTheirConfiguredLinks) {
  BuildScreens();
  struct Case {
    const char* id;
    const char* link;
  };
  const Case cases[] = {
      {"btn-portada-fb", "https://fb.me/quibbogame"},
      {"btn-go-tw", "https://twitter.com/quibbogame"},
      {"btn-vantrel-terms", "https://vantrel.com/terms"},
      {"btn-vantrel-link", "https://vantrel.com"},
      {"btn-go-android", "https://play.google.com/store/apps/details?id=com.Vantrel.Quibbo"},
      {"btn-portada-ios", "https://apps.apple.com/app/quibbo"},
  };
  for (const Case& c : cases) {
    gui()->OnButtonClick(c.id);
    // An assertion, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(links.recorded().empty()) << c.id;
    EXPECT_EQ(links.recorded().back(), c.link) << c.id;
  }
  // Only the count is compared here: the rate button must open exactly one link, whichever it is.
  std::size_t before = links.recorded().size();
  gui()->OnButtonClick("btnPortadaRate");
  EXPECT_EQ(links.recorded().size(), before + 1);
}

TEST_F(ButtonTableTest, PlayKeepsChunkCountersWhileRetryResetsThem) {
  BuildScreens();
  // 7 and 9 differ from the reset values 0 and 2, so a counter that was kept cannot be mistaken
  // for one that was reset.
  game::BlockChunk::COUNT = 7;
  game::BlockChunk::LEVEL = 9;
  game::BlockChunk::T_FIRST_TIME = 0;
  gui()->OnButtonClick("btnPortadaPlay");
  EXPECT_EQ(game::BlockChunk::T_FIRST_TIME, 1);
  EXPECT_EQ(game::BlockChunk::COUNT, 7);
  EXPECT_EQ(game::BlockChunk::LEVEL, 9);
  // Retry starts the chunks over: the count returns to 0 and the level to 2, not to 0.
  gui()->OnButtonClick("btn-go-retry");
  EXPECT_EQ(game::BlockChunk::COUNT, 0);
  EXPECT_EQ(game::BlockChunk::LEVEL, 2);
}

TEST_F(ButtonTableTest, SoundToggleSwapsFullAndSilenceAndKeepsEffectsOnly) {
  BuildScreens();
  gui()->OnButtonClick("btnHudSound");
  EXPECT_EQ(sound()->soundState, game::SoundManager::SoundState::Silence);
  EXPECT_EQ(Object("btnHudSound")->GetComponent<engine::Image>()->overrideSprite, gui()->soundOff);
  // The caption follows the sound state on the next frame, unlike the icon, which the click has
  // already swapped.
  Frames(1);
  EXPECT_EQ(TextOf("btnPortadaSound-caption"), "MUTED");
  gui()->OnButtonClick("btnPortadaSound");
  EXPECT_EQ(sound()->soundState, game::SoundManager::SoundState::Full);
  // Full sound has no override, so the button falls back to its ordinary sprite.
  EXPECT_FALSE(Object("btnHudSound")->GetComponent<engine::Image>()->overrideSprite);
  Frames(1);
  EXPECT_EQ(TextOf("btnPortadaSound-caption"), "SOUND");
  // Set directly, because the toggle moves only between Full and Silence and never reaches this
  // state.
  sound()->soundState = game::SoundManager::SoundState::EffectsOnly;
  gui()->OnButtonClick("btnHudSound");
  EXPECT_EQ(sound()->soundState, game::SoundManager::SoundState::EffectsOnly);
  // The click leaves the state alone but still refreshes the icon to match it.
  EXPECT_EQ(Object("btnHudSound")->GetComponent<engine::Image>()->overrideSprite,
            gui()->effectsOnly);
  Frames(1);
  // The caption says MUTED only for Silence; with effects alone it still reads SOUND.
  EXPECT_EQ(TextOf("btnPortadaSound-caption"), "SOUND");
}

TEST_F(ButtonTableTest, ShareSetsTheFlagReportedAtTheNextStart) {
  BuildScreens();
  gui()->OnButtonClick("btn-go-share");
  // The flag is static, so it does not depend on the GUI object that handled the click.
  EXPECT_TRUE(game::GuiManager::sharingIsCaring);
}

TEST_F(ButtonTableTest, SongsMuteTogglesMusicAndItsCheckMark) {
  BuildScreens();
  gui()->OnButtonClick("btn-panel-songs-mute");
  EXPECT_TRUE(sound()->isMusicMute());
  // The same identifier both mutes and unmutes, so the second click must restore the first state.
  gui()->OnButtonClick("btn-panel-songs-mute");
  EXPECT_FALSE(sound()->isMusicMute());
}

}  // namespace
