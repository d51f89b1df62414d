/*
 * Canvases sit in a list of bare pointers that each layout pass puts in sortingOrder and flattens
 * into layout_. Input and drawing both run that pass before reading it, so hit tests and painting
 * work from the current state. The renderer holds a callback into this object from constructor to
 * destructor, so the renderer must outlive it.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/canvas_painter.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b, float alpha) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha};
}
}  // namespace

UiSystem::UiSystem(Scene& scene, Renderer& renderer)
    : scene_(scene),
      renderer_(renderer),
      overlay_id_(renderer.AddOverlay(kOverlayOrder, [this](Painter& p) { Draw(p); })) {}

UiSystem::~UiSystem() {
  renderer_.RemoveOverlay(overlay_id_);
}

FontLibrary& UiSystem::fonts() {
  return renderer_.fonts();
}

CanvasSpace UiSystem::space() const {
  return CanvasSpace::ForPixels(renderer_.pixelWidth(), renderer_.pixelHeight());
}

void UiSystem::Register(Canvas& canvas) {
  // A second registration is ignored, so no canvas is laid out or drawn twice.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
    canvases_.push_back(&canvas);
  }
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

void UiSystem::Layout() {
  auto byOrder = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
  // A stable sort takes a scratch buffer from the heap; the order rarely changes between frames.
  if (!std::is_sorted(canvases_.begin(), canvases_.end(), byOrder)) {
    // Canvases of equal order keep their places relative to each other: 5, 0, 0 becomes 0, 0, 5
    // with the zeros unswapped.
    std::stable_sort(canvases_.begin(), canvases_.end(), byOrder);
  }
  layout_.Build(canvases_, space());
}

void UiSystem::OnInput(float /*realDelta*/) {
  Layout();
  router_.Process(scene_.input(), layout_, space());
}

void UiSystem::Draw(Painter& painter) {
  Layout();
  CanvasPainter canvasPainter(painter, space());
  const auto& clips = layout_.clips();
  for (const UiElement& element : layout_.elements()) {
    // Set for every element, null included, so the previous element's clip can't carry over.
    canvasPainter.SetClip(element.clip >= 0 ? &clips[static_cast<std::size_t>(element.clip)]
                                            : nullptr);
    Graphic& graphic = *element.graphic;
    graphic.Draw(canvasPainter, element, Multiply(graphic.color, graphic.tint(), element.alpha));
  }
  canvasPainter.SetClip(nullptr);
}

}  // namespace engine
