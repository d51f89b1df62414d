/*
 * Reads the generated pictures back as pixels and checks that tiles repeat without a visible seam,
 * that sprites keep their world size at a higher pixel density, that the black hole is fully
 * painted and that equal requests share one texture. The seam tests run in a chain: Difference
 * compares two pixels, ColumnSteps gathers those differences over the picture, and ExpectSeamless
 * compares the wrap-around step with the ordinary ones.
 */
#include "game/assets/cave_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/assets/art_cache.h"
#include "game/assets/hazard_art.h"
#include "game/assets/pickup_art.h"
#include "game/flow/goal_line.h"
#include "game/world/background_chunk.h"
#include "game/world/ticle.h"

namespace {

using engine::PixelBuffer;
using game::CaveArt;

// Takes the largest gap of the four channels, alpha included, so a jump in one channel is not
// averaged away. Channels differing by 0.1, 0, 0.4 and 0 give 0.4.
float Difference(const PixelBuffer& pixels, int x0, int y0, int x1, int y1) {
  engine::Color a = pixels.Get(x0, y0), b = pixels.Get(x1, y1);
  return std::max(
      {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// "Inside" covers neighbouring columns within the picture, "Across" the wrap from the last column
// back to the first.
struct Steps {
  float meanInside = 0, maxInside = 0, meanAcross = 0, maxAcross = 0;
};

// Steps between neighbouring columns inside the picture, and from its last column to its
// first, which is where the next repeat begins.
Steps ColumnSteps(const PixelBuffer& pixels) {
  Steps s;
  int w = pixels.width(), h = pixels.height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x + 1 < w; ++x) {
      float d = Difference(pixels, x, y, x + 1, y);
      s.meanInside += d;
      s.maxInside = std::max(s.maxInside, d);
    }
    float d = Difference(pixels, w - 1, y, 0, y);
    s.meanAcross += d;
    s.maxAcross = std::max(s.maxAcross, d);
  }
  // Each row has w - 1 inside steps and one across, so a picture 4 wide and 3 high has 9 and 3.
  // The picture must be at least two columns wide, or this divides by zero.
  s.meanInside /= static_cast<float>(h * (w - 1));
  s.meanAcross /= static_cast<float>(h);
  return s;
}

// Turns rows into columns, so the column measure can also judge the seam between top and bottom.
PixelBuffer Transposed(const PixelBuffer& pixels) {
  PixelBuffer out(pixels.height(), pixels.width());
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) out.Set(y, x, pixels.Get(x, y));
  }
  return out;
}

void ExpectSeamless(const PixelBuffer& pixels) {
  Steps s = ColumnSteps(pixels);
  // A blank picture has no steps at all and would pass both seam limits below.
  EXPECT_GT(s.meanInside, 0.001f) << "the picture is not flat";
  EXPECT_LE(s.maxAcross, s.maxInside + 0.01f);
  // The maximum alone would miss a faint seam running the full height, as one sharp detail inside
  // raises that limit. With a mean step of 0.02 inside, the mean across may reach 0.05.
  EXPECT_LE(s.meanAcross, s.meanInside * 2 + 0.01f);
}

TEST(CaveArtTest, RockTileRepeatsWithoutASeamAcrossAndDown) {
  const PixelBuffer& rock = CaveArt::Rock(64).texture()->pixels();
  ExpectSeamless(rock);
  ExpectSeamless(Transposed(rock));
}

TEST(CaveArtTest, BackdropStripsMeetWithoutAStep) {
  // Only the columns are checked, since the strips meet side by side.
  ExpectSeamless(CaveArt::FarRock(game::BackgroundChunk::SIZE.x, game::BackgroundChunk::SIZE.y)
                     .texture()
                     ->pixels());
}

// Pictures hold twice the pixels for dense screens but keep the size the game's shapes expect.
TEST(CaveArtTest, PicturesKeepTheirWorldSizeAtTwicePixels) {
  struct Case {
    const char* name;
    engine::Sprite sprite;
    engine::Vec2 size;
  };
  float spikle = game::HazardArt::kSpikleRadius * 2 + 20;
  Case cases[] = {
      {"rock", CaveArt::Rock(64), {64, 64}},
      {"spike", CaveArt::Spike(64, false), {64, 64}},
      {"strip", CaveArt::FarRock(1920, 640), game::BackgroundChunk::SIZE},
      {"ticle", CaveArt::TicleSkins(game::Ticle::SIZE.x)[0], game::Ticle::SIZE},
      {"goal", CaveArt::GoalBand(game::GoalLine::SIZE.x, game::GoalLine::SIZE.y),
       game::GoalLine::SIZE},
      {"turret", game::HazardArt::TurretBase(), {game::HazardArt::kTurretWidth, 28}},
      {"cannon", game::HazardArt::Cannon(), {12, game::HazardArt::kCannonLength}},
      {"spikle", game::HazardArt::SpikleBody(), {spikle, spikle}},
      {"cross", game::HazardArt::Cross(), {game::HazardArt::kCrossArm, game::HazardArt::kCrossArm}},
      {"powerup", game::PickupArt::Powerup(game::Powerup::TypePowerup::Shield), {48, 48}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.sprite.size().x, c.size.x) << c.name;
    EXPECT_FLOAT_EQ(c.sprite.size().y, c.size.y) << c.name;
    // The strip is held to its world size only, not to a pixel width. The name is wrapped in
    // std::string because comparing two char pointers would compare addresses, not text.
    if (std::string(c.name) != "strip") {
      EXPECT_EQ(c.sprite.texture()->width(),
                static_cast<int>(c.size.x * game::ArtCache::kPixelsPerUnit))
          << c.name;
    }
  }
}

// Every pixel inside the halo's fade is drawn: rounding once left unpainted specks in the swirl.
TEST(CaveArtTest, TheBlackHoleSwirlHasNoSpecks) {
  const PixelBuffer& hole = game::HazardArt::BlackHole().texture()->pixels();
  // The outer tenth of the radius is left out, since the halo fades there and may rightly reach
  // zero alpha.
  float radius = static_cast<float>(hole.width()) / 2, inner = radius * 0.9f;
  int specks = 0;
  for (int y = 0; y < hole.height(); ++y) {
    for (int x = 0; x < hole.width(); ++x) {
      // Half a pixel is added to measure from pixel centres, which keeps the disc symmetric. In a
      // picture 100 wide the inner radius is 45: in column 50, row 5 lies 44.5 above the middle
      // and is tested, while row 4 at 45.5 is not.
      float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
      if (dx * dx + dy * dy < inner * inner && hole.Get(x, y).a == 0) ++specks;
    }
  }
  EXPECT_EQ(specks, 0);
}

TEST(CaveArtTest, EachPictureIsDrawnOnce) {
  EXPECT_EQ(CaveArt::Rock(64).texture(), CaveArt::Rock(64).texture());
  // The flag has to tell cached pictures apart, or spikes of both kinds would show whichever was
  // drawn first.
  EXPECT_NE(CaveArt::Spike(64, false).texture(), CaveArt::Spike(64, true).texture());
}

}  // namespace
