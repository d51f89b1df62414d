/*
 * Plays the game offscreen through its title and into play, and records what a window of the same
 * size should show. Make drives one runtime frame by frame: it waits for the play button, measures
 * and captures the title, taps the button, then measures and captures play. Each box is taken just
 * before the frame that draws its picture, so the two belong together. Picture loads the captures
 * and compares regions of them.
 */
#include "screen_reference.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/bot/button_locator.h"
#include "app/drivers/headless_driver.h"
#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/game_scene.h"
#include "quibbo_run.h"

namespace testing_support {

namespace {
// The most frames to wait for the title's play button before going on without it.
constexpr int kPatience = 600;

void Frame(engine::Runtime& runtime, std::optional<app::Tap> tap = std::nullopt) {
  runtime.scene().input().BeginFrame();
  if (tap) app::HeadlessDriver::Feed(*tap, runtime.scene().input());
  runtime.scene().RunFrame(app::HeadlessDriver::kFrameDelta);
}

// The pixel box around every drawn element of the named object and its children.
std::optional<PixelBox> BoxOf(engine::Runtime& runtime, const std::string& name) {
  engine::GameObject* object = runtime.scene().Find(name);
  if (!object) return std::nullopt;
  auto& ui = runtime.scene().Service<engine::UiSystem>();
  ui.Layout();
  // The box starts inside out, so the first corner sets all four sides; if no element belongs to
  // the object, x1 stays below x0 and the result is empty.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::UiElement& e : ui.layout().elements()) {
    bool under = false;
    // Starts at the element's own transform and climbs the parents, so the object's own graphic
    // counts as well as those nested below it.
    for (engine::Transform* t = &e.rect->transform(); t; t = t->parent()) {
      under = under || &t->gameObject() == object;
    }
    if (!under) continue;
    // All four corners are mapped, because after a rotation or a flip two opposite ones no longer
    // give the extremes.
    for (engine::Vec2 corner : {e.rectMin, e.rectMin + engine::Vec2{e.size.x, 0},
                                e.rectMin + engine::Vec2{0, e.size.y}, e.rectMin + e.size}) {
      engine::Vec2 p = ui.space().ToPixels(e.matrix.Apply(corner));
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
      y1 = std::max(y1, p.y);
    }
  }
  if (x1 < x0) return std::nullopt;
  // Two pixels come off each side to keep the edges out of the comparison: 10.7 to 50.2 becomes 12
  // to 48.
  return PixelBox{static_cast<int>(x0) + 2, static_cast<int>(y0) + 2, static_cast<int>(x1) - 2,
                  static_cast<int>(y1) - 2};
}

std::optional<Picture> Capture(engine::Runtime& runtime, const std::string& path) {
  // The screenshot is requested before the frame that draws it and loaded after; without that
  // frame in between there would be no new file to read.
  runtime.renderer().CaptureScreenshot(path);
  Frame(runtime);
  return Picture::Load(path);
}
}  // namespace

std::optional<Picture> Picture::Load(const std::string& pngPath) {
  int w = 0, h = 0, channels = 0;
  // The final 3 asks for RGB whatever the file holds, which the three bytes per pixel here and in
  // MeanDifference rely on.
  unsigned char* data = stbi_load(pngPath.c_str(), &w, &h, &channels, 3);
  if (!data) return std::nullopt;
  Picture picture{w, h,
                  std::vector<unsigned char>(data, data + static_cast<std::size_t>(w * h * 3))};
  stbi_image_free(data);
  return picture;
}

double Picture::MeanDifference(const Picture& other, PixelBox box) const {
  double sum = 0;
  long count = 0;
  // The far edges are exclusive, and the box is clipped to both pictures. Nothing left to compare
  // gives 0, the same as equal pictures.
  for (int y = std::max(box.y0, 0); y < std::min({box.y1, height, other.height}); ++y) {
    for (int x = std::max(box.x0, 0); x < std::min({box.x1, width, other.width}); ++x) {
      for (int c = 0; c < 3; ++c) {
        // The pictures may differ in width, so each gets an index from its own row length. One
        // pixel with differences 10, 0 and 20 has a mean of 10.
        std::size_t i = static_cast<std::size_t>((y * width + x) * 3 + c);
        std::size_t j = static_cast<std::size_t>((y * other.width + x) * 3 + c);
        sum += std::abs(static_cast<int>(rgb[i]) - static_cast<int>(other.rgb[j]));
        ++count;
      }
    }
  }
  return count ? sum / static_cast<double>(count) : 0;
}

std::optional<ScreenReference> ScreenReference::Make(int width, int height, std::string& reason) {
  std::string folder = FreshFolder("reference");
  engine::RuntimeOptions options;
  options.dataDir = folder;
  options.width = width;
  options.height = height;
  options.mute = true;
  engine::Runtime runtime(options);
  runtime.scene().SetBuilder(&game::GameScene::Build);
  runtime.scene().Load();
  app::ButtonLocator buttons(runtime.scene(), runtime.scene().Service<engine::UiSystem>());
  ScreenReference reference;
  for (int frame = 0; frame < kPatience && !buttons.Find("btnPortadaPlay"); ++frame) Frame(runtime);
  // Let the title finish coming in.
  for (int frame = 0; frame < 60; ++frame) Frame(runtime);
  // The button is looked up again because it may have moved while the title came in; -1 stands for
  // not found and is tested below, once the capture has been tried.
  auto play = buttons.Find("btnPortadaPlay").value_or(std::make_pair(-1, -1));
  auto playBox = BoxOf(runtime, "btnPortadaPlay");
  auto title = Capture(runtime, folder + "/title.png");
  if (play.first < 0 || !playBox || !title) {
    reason = "the title shows no 'btnPortadaPlay'";
    return std::nullopt;
  }
  Frame(runtime, app::Tap{play});
  for (int frame = 0; frame < 60; ++frame) Frame(runtime);
  Frame(runtime, app::Tap{});
  for (int frame = 0; frame < 30; ++frame) Frame(runtime);
  auto pauseBox = BoxOf(runtime, "btnHudPause");
  // 92 frames have run since the title's picture (1 + 60 + 1 + 30), so this captures the 93rd.
  auto playPicture = Capture(runtime, folder + "/play.png");
  std::filesystem::remove_all(folder);
  if (!pauseBox || !playPicture) {
    reason = "play shows no 'btnHudPause'";
    return std::nullopt;
  }
  // Filled in after both checks, so the optionals dereferenced here hold values.
  reference.playButton = play;
  reference.playBox = *playBox;
  reference.pauseBox = *pauseBox;
  reference.title = std::move(*title);
  reference.play = std::move(*playPicture);
  return reference;
}

}  // namespace testing_support
