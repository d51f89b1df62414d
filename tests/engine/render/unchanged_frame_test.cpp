// A window skips frames that would look as the one on show: the record tells such frames apart
// from changed ones and draws what was recorded when it replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/frame_record.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "render_fixture.h"
#include "support/temp_folder.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vec2;

// One of each call, with numbers a case may change.
struct Frame {
  // Not owned: the test must keep the texture alive while the frame is drawn, recorded or
  // replayed.
  const engine::Texture* texture;
  Vec2 corner{100, 100};
  Color tint = Color(1, 0.5f, 0);
  float ribbonWidth = 6;
  bool extraFill = false;
};

// Takes the base class, so the very same calls can go to a real picture or into a record.
void DrawFrame(engine::RenderBackend& backend, const Frame& f) {
  backend.Clear(Color(0.1f, 0.1f, 0.2f));
  backend.SetClip(engine::ScreenRect{0, 0, 300, 200});
  engine::Quad quad{f.corner, f.corner + Vec2{40, 0}, f.corner + Vec2{40, 30},
                    f.corner + Vec2{0, 30}};
  backend.DrawQuad(f.texture, quad, {0, 0, 1, 1}, f.tint);
  std::vector<engine::Vertex> vertices{{{10, 10}, Color(0, 1, 0), {}},
                                       {{60, 10}, Color(0, 1, 0), {}},
                                       {{10, 60}, Color(0, 0, 1), {}}};
  std::vector<int> indices{0, 1, 2};
  backend.DrawTriangles(nullptr, vertices, indices);
  std::vector<engine::RibbonPoint> ribbon{{{150, 20}, f.ribbonWidth, Color(1, 1, 1), 0},
                                          {{250, 80}, f.ribbonWidth, Color(1, 0, 1), 1}};
  std::vector<engine::Vertex> scratch_vertices;
  std::vector<int> scratch_indices;
  backend.DrawRibbon(nullptr, ribbon, false, scratch_vertices, scratch_indices);
  backend.SetClip(std::nullopt);
  if (f.extraFill) backend.FillRect({5, 5, 20, 20}, Color(1, 1, 1, 0.5f));
}

std::unique_ptr<engine::SurfaceBackend> Picture() {
  std::string error;
  auto backend = engine::SurfaceBackend::Create(320, 240, error);
  // Does not stop the function, since a fatal check can't be used where a value is returned; on
  // failure the caller gets null.
  EXPECT_TRUE(backend) << error;
  return backend;
}

TEST(FrameRecordTest, AFrameCountsAsUnchangedOnlyWhileNothingMovesAPixelOrChangesLook) {
  auto texture = engine::Texture::Create(engine::PixelBuffer(8, 8, Color(1, 1, 1)));
  // Same pixels but a separate object, to show that textures are told apart by identity and not by
  // content.
  auto twin = engine::Texture::Create(engine::PixelBuffer(8, 8, Color(1, 1, 1)));
  // The change is applied between the first recording and the second; same is the answer expected
  // from comparing them.
  struct Case {
    const char* what;
    std::function<void(Frame&)> change;
    bool same;
  };
  std::vector<Case> cases = {
      {"nothing", [](Frame&) {}, true},
      {"a corner moved half a pixel", [](Frame& f) { f.corner.x += 0.5f; }, true},
      {"a corner moved a pixel and a half", [](Frame& f) { f.corner.y -= 1.5f; }, false},
      {"the tint changed a little", [](Frame& f) { f.tint.a = 0.99f; }, false},
      {"another texture of the same pixels", [&](Frame& f) { f.texture = twin.get(); }, false},
      {"the ribbon grew two pixels wider", [](Frame& f) { f.ribbonWidth += 2; }, false},
      {"one more call", [](Frame& f) { f.extraFill = true; }, false},
  };
  auto target = Picture();
  for (const Case& c : cases) {
    // A new record for every case, so nothing is on show from the case before.
    engine::FrameRecord record(*target);
    EXPECT_FALSE(record.SameAsShown()) << "nothing is on show yet";
    Frame frame{texture.get()};
    DrawFrame(record, frame);
    // Replay makes the recorded calls the frame on show. Reset then clears the way for the next
    // recording but keeps that frame for SameAsShown to compare with.
    record.Replay(*target);
    record.Reset();
    c.change(frame);
    DrawFrame(record, frame);
    EXPECT_EQ(record.SameAsShown(), c.same) << c.what;
    // Drops the frame on show, so even an identical recording must count as changed.
    record.Forget();
    EXPECT_FALSE(record.SameAsShown()) << c.what << ", forgotten";
  }
}

TEST(FrameRecordTest, ReplayDrawsTheSamePixelsAsDrawingAtOnce) {
  auto texture = engine::Texture::Create(engine::PixelBuffer(8, 8, Color(0.2f, 0.9f, 0.4f, 0.7f)));
  // The fractional corner makes the replay prove that positions were not rounded in the record.
  Frame frame{texture.get(), {100.3f, 90.6f}};
  frame.extraFill = true;
  auto direct = Picture();
  DrawFrame(*direct, frame);
  auto replayed = Picture();
  engine::FrameRecord record(*replayed);
  DrawFrame(record, frame);
  record.Replay(*replayed);
  engine::PixelBuffer a = direct->ReadPixels();
  engine::PixelBuffer b = replayed->ReadPixels();
  std::size_t bytes = static_cast<std::size_t>(a.width()) * a.height() * 4;
  // Compared byte for byte with no tolerance, four bytes a pixel: 320 × 240 × 4 = 307200.
  EXPECT_TRUE(std::equal(a.data(), a.data() + bytes, b.data()));
}

// A ball with a trail in a renderer that skips unchanged frames. The trail pointer refers to a
// component held by the scene and is set while the scene is built.
class SkippingFixture : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    renderer.setSkipUnchanged(true);
    BuildWithCamera([this](engine::Scene& s) {
      auto& ball = s.CreateObject("ball");
      ball.AddComponent<engine::SpriteRenderer>().sprite = Flat(20, 20, Color(1, 0, 0));
      trail = &ball.AddComponent<engine::TrailRenderer>();
      trail->time = 0.5f;
      trail->startWidth = 12;
      trail->endWidth = 2;
    });
  }
  engine::TrailRenderer* trail = nullptr;
};

TEST_F(SkippingFixture, AStillPictureIsDrawnOnceUntilSomethingMovesOrAPictureIsAsked) {
  Frames(1);
  EXPECT_EQ(renderer.framesDrawn(), 1);
  // The ball and its trail at rest, well past the trail's time.
  Frames(60);
  // Sixty more frames ran, but none differed from the one on show, so the count stays at 1.
  EXPECT_EQ(renderer.framesDrawn(), 1);
  trail->transform().setPosition({30, 0, 0});
  // Single frames from here on keep the counts exact, as the trail may go on changing for a while
  // after the move.
  Frames(1);
  EXPECT_EQ(renderer.framesDrawn(), 2);
  renderer.Invalidate();
  Frames(1);
  EXPECT_EQ(renderer.framesDrawn(), 3);
  TempFolder folder;
  // A picture request has to lead to a drawn frame, so the count goes up once more.
  renderer.CaptureScreenshot(folder.Join("shot.png"));
  Frames(1);
  EXPECT_EQ(renderer.framesDrawn(), 4);
}

}  // namespace
}  // namespace render_test
