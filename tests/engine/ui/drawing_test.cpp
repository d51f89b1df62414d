// What the canvas draws: above the world, group alpha reaching every descendant, masks, text.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/pixel_buffer.h"
#include "engine/render/pixel_painter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::Vec2;

// Renders a canvas and checks single pixels of the result. Tests build a scene with a camera, call
// Draw to render and copy the frame, then read points through PixelAt, which takes canvas units
// and converts them to pixels.
class DrawingTest : public UiFixture {
 protected:
  Color PixelAt(Vec2 canvas) {
    Vec2 p = Pixels(canvas);
    return picture.Get(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  void Draw() {
    renderer.DrawFrame();
    picture = renderer.ReadPixels();
  }
  engine::GameObject& Camera(engine::Scene& s) {
    engine::GameObject& camera = s.CreateObject("Main Camera");
    // The black background makes an unpainted point compare as black, which the checks for cut or
    // empty places rely on.
    camera.AddComponent<engine::Camera>().backgroundColor = Color::Black();
    return camera;
  }
  engine::Image& Fill(engine::Scene& s, engine::GameObject& parent, Vec2 position, Vec2 size,
                      Color color) {
    engine::Image& image =
        MakeRect(s, "image", parent, position, size).gameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
  }
  // Compares colour channels within 0.03, about 7 steps of 255, to absorb rounding in the
  // read-back. Alpha is not compared.
  static bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f &&
           std::abs(a.b - b.b) < 0.03f;
  }

  // Holds the last frame copied by Draw; later scene changes do not show here until Draw is called
  // again.
  engine::PixelBuffer picture;
};

// A disc cut at its middle, drawn sliced into a rect wider than it and lower than its borders:
// the borders shrink alike, so the ends stay half discs (drawn plain it would be an oval).
TEST_F(DrawingTest, ASlicedPictureKeepsItsRoundEnds) {
  engine::PixelBuffer disc(64, 64);
  engine::PixelPainter::FillRoundedRect(disc, 0, 0, 64, 64, 32, Color::White());
  engine::Sprite pill = engine::Sprite(engine::Texture::Create(std::move(disc)));
  // Borders of 32 on a 64 wide disc meet in the middle, so the corner pieces hold the whole disc.
  // In a rect 40 high the two borders, 64 together, have to shrink by 40/64, which makes them 20.
  pill.setBorder({32, 32, 32, 32});
  Build([&](engine::Scene& s) {
    Camera(s);
    engine::GameObject& canvas = MakeCanvas(s);
    engine::Image& plate = Fill(s, canvas, {0, 0}, {300, 40}, Color::White());
    plate.sprite = pill;
    plate.type = engine::Image::Type::Sliced;
  });
  Frames(1);
  Draw();
  // Ends of radius 20 centred 20 in from each side; the middle runs flat.
  EXPECT_TRUE(Near(PixelAt({-147, 0}), Color::White()));
  // The left end's centre is at x -130. This point is 16 across and 15 up from it, about 21.9
  // away, so just outside the radius of 20.
  EXPECT_TRUE(Near(PixelAt({-146, 15}), Color::Black())) << "the left end is round";
  EXPECT_TRUE(Near(PixelAt({146, -15}), Color::Black())) << "the right end is round";
  // Tells a pill from an oval: an oval of 300 by 40 would not reach this point, while the pill is
  // already almost at full height here.
  EXPECT_TRUE(Near(PixelAt({-128, 18}), Color::White()));
  EXPECT_TRUE(Near(PixelAt({0, 18}), Color::White()));
  EXPECT_TRUE(Near(PixelAt({0, 22}), Color::Black()));
}

TEST_F(DrawingTest, GroupAlphaReachesEveryDescendant) {
  Build([&](engine::Scene& s) {
    Camera(s);
    engine::GameObject& canvas = MakeCanvas(s);
    engine::RectTransform& outer = MakeRect(s, "outer", canvas, {0, 0}, {400, 400});
    outer.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::RectTransform& inner = MakeRect(s, "inner", outer.gameObject(), {0, 0}, {400, 400});
    // Nested in the outer group, so both alphas apply to whatever lies below this one.
    inner.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    Fill(s, outer.gameObject(), {-100, 0}, {100, 100}, {1, 0, 0});
    Fill(s, inner.gameObject(), {100, 0}, {100, 100}, {0, 1, 0});
    Fill(s, canvas, {0, 250}, {100, 50}, {0, 0, 1});
  });
  Frames(1);
  Draw();
  // One group gives 0.5 over black.
  EXPECT_TRUE(Near(PixelAt({-100, 0}), {0.5f, 0, 0}));
  // Two groups multiply: 0.5 * 0.5 = 0.25.
  EXPECT_TRUE(Near(PixelAt({100, 0}), {0, 0.25f, 0}));
  // The blue picture hangs directly on the canvas, outside both groups, and keeps its full colour.
  EXPECT_TRUE(Near(PixelAt({0, 250}), {0, 0, 1}));
  EXPECT_TRUE(Near(PixelAt({300, 200}), {0, 0, 0}));
}

TEST_F(DrawingTest, LaterSiblingsDrawOnTopAndMasksCut) {
  Build([&](engine::Scene& s) {
    Camera(s);
    engine::GameObject& canvas = MakeCanvas(s);
    Fill(s, canvas, {0, 0}, {200, 200}, {1, 0, 0});
    Fill(s, canvas, {50, 0}, {100, 100}, {0, 1, 0});
    // The view spans x -350 to -250, while its 300 wide child would span -450 to -150 if it were
    // not cut.
    engine::RectTransform& view = MakeRect(s, "view", canvas, {-300, 0}, {100, 100});
    view.gameObject().AddComponent<engine::RectMask2D>();
    Fill(s, view.gameObject(), {0, 0}, {300, 60}, {0, 0, 1});
  });
  Frames(1);
  Draw();
  EXPECT_TRUE(Near(PixelAt({-50, 0}), {1, 0, 0}));
  // Both squares cover this point; the green one was added later and wins.
  EXPECT_TRUE(Near(PixelAt({50, 0}), {0, 1, 0}));
  EXPECT_TRUE(Near(PixelAt({-300, 0}), {0, 0, 1}));
  // Inside the child's own rect but outside the view, so the mask must leave the background.
  EXPECT_TRUE(Near(PixelAt({-200, 0}), {0, 0, 0}));
}

TEST_F(DrawingTest, TextDrawsInItsColourAndReportsItsWidth) {
  engine::Text* text = nullptr;
  Build([&](engine::Scene& s) {
    Camera(s);
    engine::RectTransform& rect = MakeRect(s, "label", MakeCanvas(s), {0, 0}, {400, 100});
    text = &rect.gameObject().AddComponent<engine::Text>();
    text->text = "MMMM";
    text->fontSize = 60;
    text->bold = true;
    // Centring puts the text's edges at plus and minus half its width, which the last two checks
    // depend on.
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = {1, 1, 0, 1};
  });
  float narrow = text->preferredWidth();
  EXPECT_GT(narrow, 60);
  text->text = "MMMMMMMM";
  // Twice the letters should take twice the width, give or take a tenth of the shorter text.
  EXPECT_NEAR(text->preferredWidth(), 2 * narrow, narrow * 0.1f);
  // Restores the text that was measured, so that the picture matches the narrow width used below.
  text->text = "MMMM";
  Frames(1);
  Draw();
  int yellow = 0;
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < picture.height(); ++y) {
      Color c = picture.Get(x, y);
      // Counts nearly pure yellow; glyph edges blended with the black background fall below the
      // limits.
      if (c.r > 0.8f && c.g > 0.8f && c.b < 0.2f) ++yellow;
    }
  }
  EXPECT_GT(yellow, 500);
  // The glyphs stay inside the width the text reports.
  EXPECT_TRUE(Near(PixelAt({-narrow / 2 - 10, 0}), {0, 0, 0}));
  EXPECT_TRUE(Near(PixelAt({narrow / 2 + 10, 0}), {0, 0, 0}));
}

TEST_F(DrawingTest, UnchangedTextIsNotRenderedAgain) {
  Build([&](engine::Scene& s) {
    Camera(s);
    engine::GameObject& canvas = MakeCanvas(s);
    for (int i = 0; i < 5; ++i) {
      auto& text = MakeRect(s, "t", canvas, {0, 100.0f * i - 200}, {300, 50})
                       .gameObject()
                       .AddComponent<engine::Text>();
      // Five different strings, so that no two labels can share a cache entry.
      text.text = "line " + std::to_string(i);
    }
  });
  Draw();
  std::size_t cached = renderer.painter()->textCache().size();
  EXPECT_EQ(cached, 5u);
  // The entry count stands in for rendering work: if an unchanged label were stored anew on a
  // redraw, the count would grow.
  for (int i = 0; i < 10; ++i) Draw();
  EXPECT_EQ(renderer.painter()->textCache().size(), cached);
}

}  // namespace
}  // namespace ui_test
