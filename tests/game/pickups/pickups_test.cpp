/*
 * Checks how pickups are chosen, how one is taken and which effects follow, mostly inside a built
 * ball scene. The generator's choice hangs on shared state: the static chunk count in
 * BlockChunk::COUNT, the unlocked flags in the two catalogues, and the generator's own
 * flag_collection and last_count. Tests therefore set these before asking for a pickup, and set
 * them again when one test asks several times. GetCollection and GetPow are tested alone, and
 * GetPowerup as the call that falls back from the first to the second.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/debug_log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/balls/hero_shield.h"
#include "game/collections/skins_manager.h"
#include "game/collections/songs_manager.h"
#include "game/pickups/effect_manager.h"
#include "game/pickups/got_one_effect.h"
#include "game/pickups/powerup.h"
#include "game/pickups/powerup_generator.h"
#include "game/pickups/powerup_pick_effect.h"
#include "game/scene/audio_objects.h"
#include "game/scene/pickup_objects.h"
#include "game/world/block_chunk.h"
#include "support/ball_scene_fixture.h"

namespace {

using game::BlockChunk;
using game::Powerup;
using game::PowerupGenerator;

class PickupsTest : public testing_support::BallSceneFixture {
 protected:
  void SetUp() override {
    BuildBalls([](engine::Scene& s) {
      game::AudioObjects::Build(s);
      game::PickupObjects::Build(s);
    });
    Frames(1);
  }
  static PowerupGenerator& generator() { return *PowerupGenerator::instance(); }
  static Powerup::TypePowerup TypeOf(engine::GameObject* pick) {
    return pick->GetComponent<Powerup>()->type;
  }
  // Owns `count` records, `unlocked` of them open.
  static void SetCatalogues(int skins, int songs) {
    // Each catalogue gets three records, and the first ones are open: SetCatalogues(1, 2) opens
    // skin 0 and songs 0 and 1. Passing 3 leaves nothing to unlock.
    auto& skinList = game::SkinsManager::instance()->skins;
    skinList.resize(3);
    for (int i = 0; i < 3; ++i) skinList[i].unlocked = i < skins;
    auto& songList = game::SongsManager::instance()->songs;
    songList.resize(3);
    for (int i = 0; i < 3; ++i) songList[i].unlocked = i < songs;
  }
};

TEST(PowerupChance, GrowsWithTheChunkCountUpToItsCap) {
  struct Case {
    int count;
    float chance;
  };
  // The chance gains 0.015 for each chunk above 5, so 15 chunks give 10 * 0.015 = 0.15. The cap of
  // 0.45 is reached at 35; without it 60 chunks would give 0.825.
  for (Case c : {Case{5, 0}, Case{6, 0.015f}, Case{15, 0.15f}, Case{35, 0.45f}, Case{60, 0.45f}}) {
    EXPECT_NEAR(PowerupGenerator::CollectionChance(c.count), c.chance, 1e-5f) << c.count;
  }
}

TEST_F(PickupsTest, BelowFiveChunksOnlyRegularPickupsAppear) {
  SetCatalogues(1, 1);
  for (int n = 0; n < 5; ++n) {
    BlockChunk::COUNT = n;
    engine::GameObject* pick = generator().GetPowerup();
    ASSERT_NE(pick, nullptr);
    // Relies on the enum's order: regular kinds come before Song, collection kinds from Song on.
    EXPECT_LT(static_cast<int>(TypeOf(pick)), static_cast<int>(Powerup::TypePowerup::Song));
  }
  EXPECT_TRUE(generator().flag_collection);
}

TEST_F(PickupsTest, ANewbieGetsTheSongThenTheSkinWithoutADraw) {
  struct Case {
    int skins;
    int songs;
    Powerup::TypePowerup type;
  };
  // With one skin and one song open the song comes first; once a second song is open, the skin is
  // next.
  for (Case c : {Case{1, 1, Powerup::TypePowerup::Song}, Case{1, 2, Powerup::TypePowerup::Skin}}) {
    SetCatalogues(c.skins, c.songs);
    // The previous case spent the flag, so it has to be raised again or this case would get null.
    generator().flag_collection = true;
    // At 5 chunks the chance is 0, so a pickup here cannot have come from a lucky draw.
    BlockChunk::COUNT = 5;
    engine::GameObject* pick = generator().GetCollection();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(TypeOf(pick), c.type);
    EXPECT_FALSE(generator().flag_collection);
    EXPECT_EQ(generator().GetCollection(), nullptr);
  }
}

TEST_F(PickupsTest, AFailedDrawKeepsTheChanceAndAHitSpendsIt) {
  SetCatalogues(2, 2);
  BlockChunk::COUNT = 6;  // a 1.5% chance: the first draws fail
  EXPECT_EQ(generator().GetCollection(), nullptr);
  EXPECT_EQ(engine::DebugLog::lines().back(), "6,0.015,False");
  EXPECT_TRUE(generator().flag_collection);
  BlockChunk::COUNT = 40;
  engine::GameObject* pick = nullptr;
  // At 0.45 a draw, 200 misses in a row are practically impossible. The loop stops at the first
  // hit because that hit spends the flag.
  for (int i = 0; i < 200 && !pick; ++i) pick = generator().GetCollection();
  ASSERT_NE(pick, nullptr);
  EXPECT_GE(static_cast<int>(TypeOf(pick)), static_cast<int>(Powerup::TypePowerup::Song));
  EXPECT_FALSE(generator().flag_collection);
}

TEST_F(PickupsTest, WithBothCataloguesCompleteAHitFallsThroughToARegularPickup) {
  SetCatalogues(3, 3);
  BlockChunk::COUNT = 40;
  engine::GameObject* pick = nullptr;
  for (int i = 0; i < 200 && generator().flag_collection; ++i) {
    // COUNT stays at 40, and the regular chooser serves a chunk only once. Moving last_count away
    // lets every pass get a pickup; otherwise the second pass could return null.
    generator().last_count = -1;
    pick = generator().GetPowerup();
    ASSERT_NE(pick, nullptr);
    EXPECT_LT(static_cast<int>(TypeOf(pick)), static_cast<int>(Powerup::TypePowerup::Song));
  }
  // The hit spends the flag even though no locked skin or song was left to give.
  EXPECT_FALSE(generator().flag_collection);
}

TEST_F(PickupsTest, TheRegularChooserGivesOnePickupPerChunk) {
  // The chooser starts one chunk behind, so the first call has a chunk to serve and the second has
  // none until COUNT moves on.
  EXPECT_EQ(generator().last_count, BlockChunk::COUNT - 1);
  EXPECT_NE(generator().GetPow(), nullptr);
  EXPECT_EQ(generator().GetPow(), nullptr);
  BlockChunk::COUNT = BlockChunk::COUNT + 1;
  EXPECT_NE(generator().GetPow(), nullptr);
}

TEST_F(PickupsTest, TwoBallsTakingOnePickupApplyItOnceAndDeadBallsCannot) {
  StartPlay();
  balls()->Spawn(ball(0).transform().position().xy(), 0.5f, {0, 0}, 150, true);
  Frames(1);
  engine::GameObject& pick =
      scene.Instantiate(*scene.templates().Find("PowerupShield"), {5000, 0, 0});
  ball(1).TakeHit(true);
  pick.GetComponent<Powerup>()->OnTriggerEntry(ball(1).gameObject());
  EXPECT_FALSE(pick.GetComponent<Powerup>()->isDead());
  pick.GetComponent<Powerup>()->OnTriggerEntry(ball(0).gameObject());
  // Lowering the shield makes a second application visible: if the next entry applied the pickup
  // again, the shield would be up.
  ball(0).gameObject().GetComponentInChildren<game::HeroShield>(true)->ShieldDown();
  pick.GetComponent<Powerup>()->OnTriggerEntry(ball(0).gameObject());
  EXPECT_FALSE(ball(0).gameObject().GetComponentInChildren<game::HeroShield>(true)->isUp());
  EXPECT_EQ(scene.FindObjectsOfType<game::PowerupPickEffect>().size(), 1u);
  // The Ref turns false once the object is destroyed, which happens by the end of the next frame.
  engine::Ref<engine::GameObject> alive(&pick);
  Frames(1);
  EXPECT_FALSE(alive);
}

TEST_F(PickupsTest, TheArrowBurstFiresOncePerGoalMark) {
  auto& arrows = *scene.Find("ArrowParticles")->GetComponent<engine::ParticleSystem>();
  game::EffectManager& effects = *game::EffectManager::instance();
  effects.AddAccelEffect(0);
  // Repeating mark 0 adds no particle; mark 1 is new and brings the total to two.
  effects.AddAccelEffect(0);
  EXPECT_EQ(arrows.particleCount(), 1);
  effects.AddAccelEffect(1);
  EXPECT_EQ(arrows.particleCount(), 2);
}

TEST_F(PickupsTest, TheScoreSpriteRisesAndFadesThenGoes) {
  game::EffectManager::instance()->AddGotOneEffect({300, 100, 0});
  game::EffectManager::instance()->AddGotOneEffect({300, 100, 0});
  Frames(1);
  auto sprites = scene.FindObjectsOfType<game::GotOneEffect>();
  ASSERT_EQ(sprites.size(), 2u);
  engine::Ref<engine::GameObject> first(&sprites[0]->gameObject());
  auto* sprite = first->GetComponent<engine::SpriteRenderer>();
  Seconds(0.5f);
  // Over 40 of the 60 units from y 100 to 160 are climbed in the first half second, while the
  // sprite is still nearly opaque.
  EXPECT_GT(first->transform().position().y, 140);
  EXPECT_GT(sprite->color.a, 0.8f);
  Seconds(0.45f);
  // The sprite pointer belongs to this object, so it may be read only while the object lives.
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->transform().position().y, 160, 1);
  EXPECT_LT(sprite->color.a, 0.02f);
  Frames(6);
  EXPECT_FALSE(first);
}

}  // namespace
