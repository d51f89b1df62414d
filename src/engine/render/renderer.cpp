/*
 * Runs a frame from OnDraw: components advance first, even with no backend, then the world and the
 * overlays are drawn through the painter, captures are taken and the frame is presented. With
 * skipping on, the painter draws into a record, which is replayed to the backend only if it
 * differs from the frame on show or a capture is pending. Painter and record refer to the backend,
 * so they are dropped before it and made anew when it changes.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_component.h"
#include "engine/render/screen_capture.h"

namespace engine {

Renderer::Renderer(Scene& scene) : scene_(scene) {}

// Renderers that outlive this one must not call back into it.
Renderer::~Renderer() {
  // The loop below dereferences each entry, so the nulls left by Unregister must go first.
  CloseHoles();
  for (RenderComponent* c : components_) {
    c->renderer_ = nullptr;
    c->registered_ = false;
  }
  for (Camera* camera : cameras_) camera->renderer_ = nullptr;
  painter_.reset();
  record_.reset();
  backend_.reset();
}

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
  painter_.reset();
  record_.reset();
  backend_ = std::move(backend);
  MakePainter();
}

void Renderer::setSkipUnchanged(bool skip) {
  if (skip == skip_unchanged_) return;
  skip_unchanged_ = skip;
  painter_.reset();
  record_.reset();
  MakePainter();
}

void Renderer::MakePainter() {
  if (backend_ && skip_unchanged_) record_ = std::make_unique<FrameRecord>(*backend_);
  if (backend_) painter_ = std::make_unique<Painter>(record_ ? *record_ : *backend_, fonts_);
  UpdateOutputSize();
}

int Renderer::AddOverlay(int order, Overlay draw) {
  int id = ++next_overlay_id_;
  // upper_bound places a new overlay after those of equal order: order 5 added to 0, 5, 9 lands
  // between 5 and 9, so ties draw in the order they were added.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const OverlayEntry& e) { return o < e.order; });
  overlays_.insert(at, OverlayEntry{id, order, std::move(draw)});
  return id;
}

void Renderer::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

void Renderer::CaptureScreenshot(std::string path, CaptureDone done) {
  captures_.push_back({std::move(path), std::move(done)});
}

void Renderer::Register(RenderComponent& component) {
  component.slot_ = components_.size();
  components_.push_back(&component);
}

void Renderer::Unregister(RenderComponent& component) {
  // Nothing moves here, so the other slots stay valid: when B leaves A, B, C, C keeps slot 2 until
  // CloseHoles gives it slot 1.
  components_[component.slot_] = nullptr;
  ++holes_;
}

void Renderer::CloseHoles() {
  if (holes_ == 0) return;
  std::size_t kept = 0;
  for (RenderComponent* c : components_) {
    if (!c) continue;
    c->slot_ = kept;
    components_[kept++] = c;
  }
  components_.resize(kept);
  holes_ = 0;
}

void Renderer::UpdateOutputSize() {
  if (painter_) {
    painter_->Refresh();
    width_ = painter_->width();
    height_ = painter_->height();
  }
  // A camera not yet made takes the renderer's size when it is.
  for (Camera* camera : cameras_) {
    if (camera->pixelWidth() != width_ || camera->pixelHeight() != height_) {
      camera->SetPixelSize(width_, height_);
    }
  }
}

void Renderer::AdvanceComponents() {
  const GameClock& clock = scene_.clock();
  CloseHoles();
  // A copy: a renderer's step may enable or disable others.
  draw_order_ = components_;
  for (RenderComponent* c : draw_order_) c->Advance(clock.deltaTime(), clock.time());
}

void Renderer::DrawWorld() {
  Camera* camera = Camera::Main(scene_);
  painter_->Clear(camera ? camera->backgroundColor : Color::Black());
  if (!camera) return;
  CloseHoles();
  sort_keys_.clear();
  for (RenderComponent* c : components_) {
    sort_keys_.push_back(
        {sorting_layers_.IndexOf(c->sortingLayerName), c->sortingOrder, c->creationIndex(), c});
  }
  // std::sort is not stable, but creation indices differ between components, so ties in layer and
  // order come out the same each frame.
  std::sort(sort_keys_.begin(), sort_keys_.end());
  draw_order_.clear();
  for (const SortKey& k : sort_keys_) draw_order_.push_back(k.component);
  for (RenderComponent* c : draw_order_) c->Draw(*painter_, *camera);
}

bool Renderer::DrawFrame() {
  if (!painter_) return false;
  UpdateOutputSize();
  if (record_) {
    record_->Reset();
  } else {
    backend_->BeginFrame();
  }
  DrawWorld();
  painter_->SetClip(std::nullopt);
  for (const OverlayEntry& overlay : overlays_) overlay.draw(*painter_);
  painter_->SetClip(std::nullopt);
  // A capture reads the backend's pixels, so a pending one forces the frame to be drawn.
  bool skipped = record_ && captures_.empty() && record_->SameAsShown();
  if (record_ && !skipped) {
    backend_->BeginFrame();
    record_->Replay(*backend_);
  }
  // A skipped frame was never begun on the backend, so it must not be ended there.
  if (!skipped) backend_->EndFrame();
  painter_->EndFrame();
  if (skipped) return false;
  ++frames_drawn_;
  return true;
}

PixelBuffer Renderer::ReadPixels() const {
  return backend_ ? backend_->ReadPixels() : PixelBuffer();
}

void Renderer::TakeCaptures() {
  // Moved out before any callback runs, so a capture requested from a callback waits for a later
  // frame instead of changing the list being walked.
  std::vector<Capture> captures = std::move(captures_);
  captures_.clear();
  PixelBuffer pixels = ReadPixels();
  for (Capture& capture : captures) {
    std::string error;
    bool ok = painter_ && ScreenCapture::WritePng(pixels, capture.path, error);
    if (!painter_) error = "no renderer backend to capture from";
    if (capture.done) capture.done(ok, error);
  }
}

void Renderer::OnDraw() {
  AdvanceComponents();
  if (!backend_) {
    if (!captures_.empty()) TakeCaptures();
    return;
  }
  if (!draw_every_frame_ && captures_.empty()) return;
  bool drawn = DrawFrame();
  // Read before Present, since SDL does not promise what the back buffer holds afterwards.
  if (!captures_.empty()) TakeCaptures();
  if (drawn) backend_->Present();
}

}  // namespace engine
