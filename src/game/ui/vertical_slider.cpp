/*
 * Runs a scrolling list in which item i is centred when the content stands at pad * i. OnStart
 * sizes the list around the items a subclass builds; afterwards each frame draws them, starts a
 * snap once a free glide is slow enough, and sounds ticks for the movement. isFixing marks a snap
 * under way and is cleared by its completion or by StopFixing.
 */
#include "game/ui/vertical_slider.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/audio/sound_manager.h"
#include "game/ui/slider_motion.h"

namespace game {

engine::RectTransform& VerticalSlider::content() const {
  return *gameObject().GetComponent<engine::RectTransform>();
}

void VerticalSlider::OnStart() {
  engine::GameObject& viewport = transform().parent()->gameObject();
  // The height must be known before BuildItems, because AddItem places items by it.
  h_view = viewport.GetComponent<engine::RectTransform>()->height();
  scroll = viewport.GetComponent<engine::ScrollRect>();
  int count = BuildItems();
  // The extra height equals the distance from first to last item, so both can reach the centre:
  // ten items at pad 150 add 1350.
  content().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      h_view + pad * static_cast<float>(count - 1));
}

engine::GameObject& VerticalSlider::AddItem(int i) {
  engine::GameObject& item = scene().Instantiate(*pf_image, &gameObject());
  auto* rect = item.GetComponent<engine::RectTransform>();
  // With a view height of 600 and pad 150, item 2 sits at -600; moving the content to 300 brings
  // it to the view's middle.
  rect->setAnchoredPosition({0, -h_view * 0.5f - pad * static_cast<float>(i)});
  item.transform().setLocalScale({1, 1, 1});
  return item;
}

int VerticalSlider::GetSelected() const {
  return SliderMotion::Selected(SliderMotion::PanelPosition(content().anchoredPosition().y), pad);
}

void VerticalSlider::SetSelected(int i) {
  float y = pad * static_cast<float>(i);
  content().setAnchoredPosition({content().anchoredPosition().x, y});
  // Moving the last position along keeps the jump from counting as travel over the items between.
  last_panel_y = y;
}

void VerticalSlider::OnBeginDrag() {
  isDrag = true;
  OnDragBegun();
}

void VerticalSlider::OnEndDrag() {
  isDrag = false;
}

void VerticalSlider::OnFixingEnd() {
  isFixing = false;
}

// The activation at scene load only notes itself.
void VerticalSlider::OnEnable() {
  if (!flagFirstEnable) {
    flagFirstEnable = true;
    return;
  }
  OnLaterActivation();
}

void VerticalSlider::OnLaterActivation() {
  SetSelected(CatalogueSelection());
}

void VerticalSlider::OnFrame() {
  float panelY = SliderMotion::PanelPosition(content().anchoredPosition().y);
  RenderItems(panelY);
  float v = scroll ? scroll->velocity().y : 0;
  // A snap needs a released list that is still gliding. While it runs, isFixing prevents a second
  // one and lets the ticks go on although the scroll velocity has been stopped.
  if (!isDrag && std::abs(v) < SliderMotion::kSnapSpeed && v != 0 && !isFixing) {
    Snap(panelY);
  } else if (v == 0 && !isFixing) {
    return;
  }
  TickStep(panelY);
}

void VerticalSlider::Snap(float panelY) {
  isFixing = true;
  float best = std::numeric_limits<float>::max();
  float target = 0;
  for (engine::Transform* child : transform().children()) {
    float y = child->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
    float dist = std::abs(panelY + y + h_view * 0.5f);
    // On an equal distance the earlier child wins.
    if (dist < best) {
      best = dist;
      target = -(y + h_view * 0.5f);
    }
  }
  engine::RectTransform* rect = &content();
  // The duration keeps the speed constant: 75 units at 300 per second take 0.25 seconds. The tween
  // is filed under the content rect, which is how StopFixing finds it.
  scene()
      .Service<engine::TweenManager>()
      .To<float>(
          rect, [rect] { return rect->anchoredPosition().y; },
          [rect](float y) {
            rect->setAnchoredPosition({rect->anchoredPosition().x, y});
          },
          target, best / SliderMotion::kSnapSpeed)
      .SetSnapping(true)
      .OnComplete([this] { OnFixingEnd(); });
  // Left running, the scroll's own glide would pull against the tween.
  if (scroll) scroll->StopMovement();
}

void VerticalSlider::StopFixing() {
  if (!isFixing) return;
  scene().Service<engine::TweenManager>().Kill(&content(), false);
  // The killed tween does not reach OnFixingEnd, so the flag is cleared here.
  isFixing = false;
}

void VerticalSlider::TickStep(float panelY) {
  if (SliderMotion::Tick(last_panel_y, last_panel_y_tick, panelY, pad)) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySingle(snd_tick);
  }
  last_panel_y = panelY;
}

}  // namespace game
