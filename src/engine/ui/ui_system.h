#pragma once
// The interface, a scene service and frame hook: keeps the enabled canvases, lays them out and
// routes the pointer to them before the frame steps, and draws them above the world as the
// renderer's overlay, laid out again so that this frame's moves and tweens show.
#include <vector>

#include "engine/core/frame_hook.h"
#include "engine/render/font_library.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/detail/event_router.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Canvas;
class Painter;
class Renderer;
class Scene;

class UiSystem : public FrameHook {
 public:
  static constexpr int kOverlayOrder = 100;

  UiSystem(Scene& scene, Renderer& renderer);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem() override;

  FontLibrary& fonts();
  // The renderer's output size in canvas terms.
  CanvasSpace space() const;
  EventRouter& router() { return router_; }
  const UiLayout& layout() const { return layout_; }

  // Called by Canvas.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  // Lays every canvas out now.
  void Layout();
  void Draw(Painter& painter);
  void OnInput(float realDelta) override;

 private:
  Scene& scene_;
  Renderer& renderer_;
  std::vector<Canvas*> canvases_;
  UiLayout layout_;
  EventRouter router_;
  int overlay_id_;
};

}  // namespace engine
