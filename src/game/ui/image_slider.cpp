/*
 * Shows one skin's picture and, on each Render, derives its size, offset, tilt and shadow from its
 * distance to the middle of the view. OnCreate has to find the two child images first, since the
 * other methods write to them.
 */
#include "game/ui/image_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

engine::Image* ChildImage(engine::Transform& parent, const char* name) {
  for (engine::Transform* child : parent.children()) {
    if (child->gameObject().name() == name)
      return child->gameObject().GetComponent<engine::Image>();
  }
  return nullptr;
}

}  // namespace

void ImageSlider::OnCreate() {
  l_shadow_color = engine::Color::Clear();
  rt = gameObject().GetComponent<engine::RectTransform>();
  img = ChildImage(transform(), "image");
  shadow_img = ChildImage(transform(), "image-shadow");
}

void ImageSlider::Create(const SkinsManager::SkinDTO& o) {
  img->sprite = o.list_skin;
  img->SetNativeSize();
  if (!o.unlocked) img->color = engine::Color::Black();
}

void ImageSlider::UpdateSkin(const SkinsManager::SkinDTO& o) {
  if (o.unlocked) img->color = engine::Color::White();
}

void ImageSlider::Render(float h_view, float panel_y, float pad) {
  float y = rt->anchoredPosition().y;
  float dist = std::abs(h_view * 0.5f + y + panel_y);
  // Between one and two pads an item is still written, with k = 0, so one leaving the centre
  // settles into its rest look.
  if (dist > 2 * pad) return;
  // With pad 100 and a distance of 50, k is 0.5: scale 1.25, x = -5, tilt -5.
  float k = std::clamp((pad - std::min(dist, pad)) / pad, 0.0f, 1.0f);
  float s = 1 + (1.5f - 1) * k;
  float x = -30 + (20 - -30) * k;
  l_shadow_color = engine::Color::Lerp(engine::Color::Clear(), engine::Color::White(), k);
  transform().setLocalScale({s, s, 1});
  rt->setAnchoredPosition({x, y});
  shadow_img->color = l_shadow_color;
  transform().setLocalRotation(-10 * k);
}

}  // namespace game
