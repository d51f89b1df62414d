#pragma once
// The drawing subsystem, a scene service and frame hook. Each frame it advances trails and
// particles on game time, then (when drawing) clears to the main camera's background, draws the
// world's renderers in order of sorting layer, order in layer and creation, then the overlays
// (the interface canvas) in their order, takes a pending screen capture, and presents.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_hook.h"
#include "engine/render/font_library.h"
#include "engine/render/frame_record.h"
#include "engine/render/painter.h"
#include "engine/render/render_backend.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class Scene;
class RenderComponent;
class Camera;

class Renderer : public FrameHook {
 public:
  using Overlay = std::function<void(Painter&)>;
  using CaptureDone = std::function<void(bool ok, const std::string& error)>;

  explicit Renderer(Scene& scene);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() override;

  // Null draws nothing; trails and particles still advance.
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend* backend() const { return backend_.get(); }
  // Null without a backend.
  Painter* painter() { return painter_.get(); }
  FontLibrary& fonts() { return fonts_; }
  SortingLayers& sortingLayers() { return sorting_layers_; }

  // Output size in pixels; 960 × 640 without a backend.
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

  // When false a frame is drawn only if a capture is pending (fast headless runs).
  void setDrawEveryFrame(bool draw) { draw_every_frame_ = draw; }
  bool drawEveryFrame() const { return draw_every_frame_; }
  long framesDrawn() const { return frames_drawn_; }
  // When set (a window), a frame that would look exactly as the one on show is neither drawn
  // nor presented; it is recorded, compared and dropped.
  void setSkipUnchanged(bool skip);
  // The next frame is drawn even if unchanged (the window lost its contents).
  void Invalidate() {
    if (record_) record_->Forget();
  }

  // `draw` runs after the world each drawn frame, lower `order` first; returns an id.
  int AddOverlay(int order, Overlay draw);
  void RemoveOverlay(int id);

  // Writes the next drawn frame (this one, when asked before the draw step) to `path` as PNG.
  void CaptureScreenshot(std::string path, CaptureDone done = {});
  bool capturePending() const { return !captures_.empty(); }

  // Draws the world and overlays now, without presenting; false when it was skipped unchanged.
  bool DrawFrame();
  // The last drawn frame, read back from the backend.
  PixelBuffer ReadPixels() const;

  void OnDraw() override;

  // Called by RenderComponent.
  long NextCreationIndex() { return ++creation_counter_; }
  void Register(RenderComponent& component);
  void Unregister(RenderComponent& component);
  std::size_t registeredCount() const { return components_.size() - holes_; }
  // Called by Camera: the cameras made and not yet destroyed, in the order they were made.
  void AddCamera(Camera& camera) { cameras_.push_back(&camera); }
  void RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  struct OverlayEntry {
    int id;
    int order;
    Overlay draw;
  };
  struct SortKey {
    int layer;
    int order;
    long creation;
    RenderComponent* component;
    bool operator<(const SortKey& o) const {
      if (layer != o.layer) return layer < o.layer;
      if (order != o.order) return order < o.order;
      return creation < o.creation;
    }
  };
  struct Capture {
    std::string path;
    CaptureDone done;
  };
  // Closes the gaps left by renderers that left, keeping the others in registration order.
  void CloseHoles();
  void MakePainter();
  void AdvanceComponents();
  void UpdateOutputSize();
  void DrawWorld();
  void TakeCaptures();

  Scene& scene_;
  FontLibrary fonts_;
  SortingLayers sorting_layers_;
  std::unique_ptr<RenderBackend> backend_;
  // Between the painter and the backend while unchanged frames are skipped.
  std::unique_ptr<FrameRecord> record_;
  std::unique_ptr<Painter> painter_;
  // In registration order; null where a renderer left since the last CloseHoles.
  std::vector<RenderComponent*> components_;
  std::size_t holes_ = 0;
  std::vector<Camera*> cameras_;
  std::vector<RenderComponent*> draw_order_;
  std::vector<SortKey> sort_keys_;
  std::vector<OverlayEntry> overlays_;
  std::vector<Capture> captures_;
  int width_ = 960;
  int height_ = 640;
  int next_overlay_id_ = 0;
  long creation_counter_ = 0;
  long frames_drawn_ = 0;
  bool draw_every_frame_ = true;
  bool skip_unchanged_ = false;
};

}  // namespace engine
