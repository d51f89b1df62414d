/*
 * The renderer and the interface are both registered with the scene as service and hook, the
 * renderer first, and a backend is in place before either is registered. Tests build their objects
 * through the static helpers, then drive them with gestures that each convert a canvas point to
 * pixels, queue one pointer event and run one frame.
 */
#pragma once
// A scene with a renderer drawing offscreen and the interface on top of it, helpers that build
// canvases and elements, and pointer gestures given in canvas units.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sdl/surface_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/scene_fixture.h"

namespace ui_test {

// The renderer and the interface are members of this class, so they die before the base class's
// scene. That is why the destructor has to empty the scene itself while both are still alive.
class UiFixture : public testing_support::SceneFixture {
 protected:
  UiFixture() {
    UseOutput(960, 640);
    scene.AddService(renderer);
    scene.AddHook(renderer);
    scene.AddService(ui);
    scene.AddHook(ui);
  }
  // Objects go first: their disable steps still call the interface.
  ~UiFixture() override { scene.DestroyAll(); }

  // May be called again in mid-test to change the window size; the new backend replaces the old
  // one. A failed ASSERT leaves only this function, so the caller carries on.
  void UseOutput(int width, int height) {
    std::string error;
    auto backend = engine::SurfaceBackend::Create(width, height, error);
    ASSERT_TRUE(backend) << error;
    renderer.SetBackend(std::move(backend));
  }

  engine::GameObject& MakeCanvas(engine::Scene& s, std::string name = "Canvas") {
    engine::GameObject& object = s.CreateObject(std::move(name));
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Canvas>();
    return object;
  }
  // A centred rect of `size` at `position` (anchored) under `parent`.
  static engine::RectTransform& MakeRect(engine::Scene& s, std::string name,
                                         engine::GameObject& parent, engine::Vec2 position,
                                         engine::Vec2 size) {
    engine::GameObject& object = s.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // The anchors are still at their defaults here. A test that changes them afterwards keeps the
    // anchored position and size delta, but they then count from the new anchors.
    rect.sizeDelta = size;
    rect.setAnchoredPosition(position);
    return rect;
  }
  static engine::Button& MakeButton(engine::Scene& s, std::string name, engine::GameObject& parent,
                                    engine::Vec2 position, engine::Vec2 size = {100, 60}) {
    engine::RectTransform& rect = MakeRect(s, std::move(name), parent, position, size);
    rect.gameObject().AddComponent<engine::Image>();
    return rect.gameObject().AddComponent<engine::Button>();
  }

  // Uses the canvas space as it is at the time of the call, so a gesture after a resize needs a
  // frame run first if the space is to be up to date.
  engine::Vec2 Pixels(engine::Vec2 canvas) const { return ui.space().ToPixels(canvas); }

  void Press(engine::Vec2 canvas) {
    // The input frame is opened before the event is queued, so that the event belongs to the frame
    // run next.
    scene.input().BeginFrame();
    scene.input().PointerPress(Pixels(canvas));
    scene.RunFrame(kFrame);
  }
  void MoveTo(engine::Vec2 canvas) {
    scene.input().BeginFrame();
    scene.input().PointerMove(Pixels(canvas));
    scene.RunFrame(kFrame);
  }
  void Release(engine::Vec2 canvas) {
    scene.input().BeginFrame();
    scene.input().PointerRelease(Pixels(canvas));
    scene.RunFrame(kFrame);
  }
  void Click(engine::Vec2 canvas) {
    // Press and release fall in two separate frames.
    Press(canvas);
    Release(canvas);
  }

  engine::Renderer renderer{scene};
  engine::UiSystem ui{scene, renderer};
};

}  // namespace ui_test
