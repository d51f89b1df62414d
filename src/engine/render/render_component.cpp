/*
 * Ties a component's enabling and disabling to its place in the renderer's list. OnCreate must run
 * first to find the renderer; registered_ makes repeated calls do nothing, so OnDestroy can reuse
 * OnDisable.
 */
#include "engine/render/render_component.h"

#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderComponent::OnCreate() {
  renderer_ = scene().TryService<Renderer>();
  if (renderer_) creation_index_ = renderer_->NextCreationIndex();
}

void RenderComponent::OnEnable() {
  if (renderer_ && !registered_) {
    renderer_->Register(*this);
    registered_ = true;
  }
}

void RenderComponent::OnDisable() {
  if (renderer_ && registered_) {
    renderer_->Unregister(*this);
    registered_ = false;
  }
}

void RenderComponent::OnDestroy() {
  OnDisable();
}

}  // namespace engine
