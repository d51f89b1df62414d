/*
 * Places sprites in a scene, draws a frame and compares single pixels or runs of bright pixels
 * with positions worked out by hand. BuildWithCamera fills the scene through a callback, Draw
 * renders it, and PixelAt or picture reads the result. World y points up and picture y points
 * down, with the world's origin at pixel (480, 320) while the camera is centred on it. References
 * taken while the scene is built are used later to change a sprite before the next draw.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::SpriteRenderer;

SpriteRenderer& AddSprite(engine::Scene& s, engine::Sprite sprite, engine::Vec3 at,
                          const char* layer = "Default", int order = 0) {
  // The scene's object holds the component; the reference returned lets a test adjust it further,
  // during the build or after it.
  auto& sr = s.CreateObject("sprite").AddComponent<SpriteRenderer>();
  sr.sprite = std::move(sprite);
  sr.sortingLayerName = layer;
  sr.sortingOrder = order;
  sr.transform().setPosition(at);
  return sr;
}

// 64 × 64 pixels: white on the left half, black on the right.
engine::Sprite HalfWhite() {
  engine::PixelBuffer pixels(64, 64, Color::Black());
  for (int y = 0; y < 64; ++y) {
    // The white half comes first in each row, so every repeat of the texture adds one bright run
    // to a scan across it.
    for (int x = 0; x < 32; ++x) pixels.Set(x, y, Color::White());
  }
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

TEST_F(RenderFixture, SpriteLandsWhereTheCameraSays) {
  BuildWithCamera([](engine::Scene& s) {
    AddSprite(s, Flat(20, 20), {100, 50, 0}).color = Color(1, 0, 0);
  });
  camera->transform().setPosition({50, 0, -10});
  Draw();
  // x 100 is 50 units right of the camera: 480 + 50; y 50 is 50 units up: 320 - 50.
  EXPECT_TRUE(Near(PixelAt(530, 270), Color(1, 0, 0)));
  // The 20 × 20 sprite spans x 520 to 540 and y 260 to 280. This probe is just inside its top
  // right corner; the next two are 5 pixels past its right and bottom edges.
  EXPECT_TRUE(Near(PixelAt(538, 262), Color(1, 0, 0)));
  EXPECT_TRUE(Near(PixelAt(545, 270), Color::Black()));
  EXPECT_TRUE(Near(PixelAt(530, 285), Color::Black()));
}

TEST_F(RenderFixture, SpriteFollowsScaleRotationAndPivot) {
  BuildWithCamera([](engine::Scene& s) {
    engine::Sprite bar(engine::Texture::Create(engine::PixelBuffer(10, 40, Color::White())),
                       engine::ScreenRect{0, 0, 10, 40}, {0.5f, 0}, 1);
    auto& sr = AddSprite(s, bar, {0, 0, 0});
    sr.transform().setLocalScale({1, 2, 1});
    sr.transform().setLocalRotation(-90);
  });
  Draw();
  // Pivot at the bottom, 80 units long once scaled, turned to point right.
  EXPECT_GT(PixelAt(480 + 70, 320).r, 0.9f);
  // The bar runs from x 480 to 560 and is 10 thick, so 570 is past its tip, 470 is behind the
  // pivot and y 290 is well above it.
  EXPECT_LT(PixelAt(480 + 90, 320).r, 0.1f);
  EXPECT_LT(PixelAt(480 - 10, 320).r, 0.1f);
  EXPECT_LT(PixelAt(480, 320 - 30).r, 0.1f);
}

// Two sprites on the same spot, red created before green, and the colour that must show where they
// overlap.
struct OverlapCase {
  const char* name;
  const char* redLayer;
  int redOrder;
  const char* greenLayer;
  int greenOrder;
  Color expected;
};

class SortingOrder : public RenderFixture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SortingOrder, DecidesWhichSpriteIsOnTop) {
  const OverlapCase& c = GetParam();
  // Listed from back to front. It is set before the scene is built, and the case names refer to
  // this order.
  renderer.sortingLayers().Set({"Background", "Default", "Items", "Hero"});
  BuildWithCamera([&](engine::Scene& s) {
    AddSprite(s, Flat(40, 40, Color(1, 0, 0)), {0, 0, 0}, c.redLayer, c.redOrder);
    AddSprite(s, Flat(40, 40, Color(0, 1, 0)), {0, 0, 0}, c.greenLayer, c.greenOrder);
  });
  Draw();
  EXPECT_TRUE(Near(PixelAt(480, 320), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortingOrder,
    ::testing::Values(OverlapCase{"LayerBeatsOrder", "Items", 0, "Default", 5, Color(1, 0, 0)},
                      OverlapCase{"HeroOverItems", "Hero", -1, "Items", 0, Color(1, 0, 0)},
                      OverlapCase{"BackgroundBehind", "Background", 9, "Default", 0,
                                  Color(0, 1, 0)},
                      OverlapCase{"HigherOrderOnTop", "Items", 2, "Items", 1, Color(1, 0, 0)},
                      // Same layer and order: the later one is drawn over.
                      OverlapCase{"LaterCreatedOnTop", "Items", 0, "Items", 0, Color(0, 1, 0)},
                      // An unknown layer draws as "Default".
                      OverlapCase{"UnknownIsDefault", "Nowhere", 1, "Default", 0, Color(1, 0, 0)}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

TEST_F(RenderFixture, RepeatXRepeatsTheTextureAcrossAStretchedBrick) {
  BuildWithCamera([](engine::Scene& s) {
    auto& brick = AddSprite(s, HalfWhite(), {0, 0, 0});
    brick.transform().setLocalScale({4, 1, 1});
    brick.material().SetFloat("RepeatX", 4);
    brick.material().SetFloat("RepeatY", 1);
  });
  Draw();
  // Scaled by 4, the 64 pixel sprite spans x 352 to 608, inside the scanned 340 to 620. Four
  // repeats of 64 pixels, each half white, give four runs.
  EXPECT_EQ(BrightRuns(picture, 320, 480 - 140, 480 + 140), 4);
}

TEST_F(RenderFixture, TiledModeCoversItsSizeWithWholeCopies) {
  BuildWithCamera([](engine::Scene& s) {
    auto& sr = AddSprite(s, HalfWhite(), {0, 0, 0});
    sr.drawMode = engine::SpriteDrawMode::Tiled;
    // A width of 192 holds three copies of the 64 pixel texture, from x 384 to 576, so the probe
    // at 580 is just past the last one.
    sr.size = {192, 64};
  });
  Draw();
  EXPECT_EQ(BrightRuns(picture, 320, 480 - 110, 480 + 110), 3);
  EXPECT_LT(PixelAt(480 + 100, 320).r, 0.1f);
}

TEST_F(RenderFixture, ColourAlphaAndMaterialColourTint) {
  SpriteRenderer* sr = nullptr;
  BuildWithCamera([&](engine::Scene& s) { sr = &AddSprite(s, Flat(20, 20), {0, 0, 0}); });
  sr->color = Color(1, 1, 1, 0.5f);
  sr->material().setColor(Color(0, 1, 0));
  Draw();
  // White times both colours is green at alpha 0.5, and over the black background that leaves 0.5
  // green.
  EXPECT_TRUE(Near(PixelAt(480, 320), Color(0, 0.5f, 0)));
}

TEST_F(RenderFixture, DisabledAndInactiveSpritesAreNotDrawn) {
  SpriteRenderer* hidden = nullptr;
  SpriteRenderer* off = nullptr;
  BuildWithCamera([&](engine::Scene& s) {
    hidden = &AddSprite(s, Flat(20, 20), {0, 0, 0});
    off = &AddSprite(s, Flat(20, 20), {100, 0, 0});
  });
  // Two separate ways to hide a sprite: the whole object is made inactive, or the component alone
  // is switched off.
  hidden->gameObject().SetActive(false);
  off->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(PixelAt(480, 320), Color::Black()));
  EXPECT_TRUE(Near(PixelAt(580, 320), Color::Black()));
  // Switching the component back on must be enough for the next draw, without building the scene
  // again.
  off->SetEnabled(true);
  Draw();
  EXPECT_TRUE(Near(PixelAt(580, 320), Color::White()));
}

}  // namespace
}  // namespace render_test
