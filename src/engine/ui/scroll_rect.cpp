/*
 * Moves the content rect by drag, glide and spring, all through its anchored position. During a
 * drag, OnDrag places the content and OnAfterFrame only measures its speed; once the drag ends,
 * OnAfterFrame hands that speed to Glide. CalculateOffset supplies the correction that brings the
 * content back to the view's edges, and each movement type uses it differently. Edges are compared
 * in the viewport's own space.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Critically damped spring toward `target`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below away from zero when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any x from 0 up, so a long frame does not
  // make the spring blow up.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

// A pull past the end moves the content less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result stays below viewSize however far the pull goes. Pulled 100 past the end of a 200
  // view, k is 1 - 1 / 1.275, about 0.216, and the content shows about 43 past.
  float k = 1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f);
  return std::copysign(k * viewSize, overStretch);
}

float& Axis(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

Vec2 ScrollRect::ViewLocal(Vec2 canvasPoint) const {
  RectTransform* view = ViewRect();
  return view ? view->canvasMatrix().Inverse().Apply(canvasPoint) : canvasPoint;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* view = ViewRect();
  if (!view) return {};
  Vec2 lo = view->rectMin();
  return {lo, lo + view->size()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* view = ViewRect();
  Affine2D toView = view ? view->canvasMatrix().Inverse() : Affine2D{};
  auto corners = content->GetWorldCorners();
  Bounds b{toView.Apply(corners[0]), toView.Apply(corners[0])};
  for (Vec2 c : corners) {
    Vec2 p = toView.Apply(c);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Bounds view = ViewBounds();
  Bounds c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = Axis(c.min, axis) + Axis(delta, axis);
    float hi = Axis(c.max, axis) + Axis(delta, axis);
    float viewLo = Axis(view.min, axis), viewHi = Axis(view.max, axis);
    // Content smaller than the view fills it out around its pivot.
    float excess = (viewHi - viewLo) - (hi - lo);
    // A content 150 tall in a 200 view has an excess of 50. With pivot 1 all of it goes below, so
    // the top edges are lined up.
    if (excess > 0) {
      float pivot = axis == 0 ? content->pivot.x : content->pivot.y;
      lo -= excess * pivot;
      hi += excess * (1 - pivot);
    }
    if (hi < viewHi) {
      Axis(offset, axis) = viewHi - hi;
    } else if (lo > viewLo) {
      Axis(offset, axis) = viewLo - lo;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  Vec2 current = content->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) content->setAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag() {
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(Vec2 canvasPoint) {
  if (!content || dragging_) return;
  dragging_ = true;
  cursor_start_ = ViewLocal(canvasPoint);
  content_start_ = content->anchoredPosition();
  onBeginDrag.Raise();
}

void ScrollRect::OnDrag(Vec2 canvasPoint) {
  if (!content || !dragging_) return;
  // Measured from where the drag began, not from the last frame, so corrections made at an end do
  // not add up while the pointer moves.
  Vec2 position = content_start_ + (ViewLocal(canvasPoint) - cursor_start_);
  Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Bounds view = ViewBounds();
    Vec2 viewSize = view.max - view.min;
    for (int axis = 0; axis < 2; ++axis) {
      if (Axis(offset, axis) != 0) {
        // Adding the offset put the content exactly on its end; this lets it out again by the
        // damped amount. Clamped content skips this and stops at the end.
        Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(viewSize, axis));
      }
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Raise();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Glide(float dt, Vec2 offset) {
  Vec2 position = content->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = Axis(velocity_, axis);
    if (!(axis == 0 ? horizontal : vertical)) {
      speed = 0;
      continue;
    }
    float& p = Axis(position, axis);
    if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
      p = SmoothDamp(p, p + Axis(offset, axis), speed, elasticity, dt);
      if (std::abs(speed) < 1) speed = 0;
    } else if (inertia) {
      // The power makes the slowdown independent of frame rate: at a rate of 0.135, half a second
      // leaves about 0.37 of the speed however it is split into frames. Below 1 unit per second it
      // stops.
      speed *= std::pow(decelerationRate, dt);
      if (std::abs(speed) < 1) speed = 0;
      p += speed * dt;
    } else {
      speed = 0;
    }
  }
  if (movementType == MovementType::Clamped) {
    position += CalculateOffset(position - content->anchoredPosition());
  }
  SetContentPosition(position);
}

void ScrollRect::OnAfterFrame() {
  if (!content) return;
  float dt = scene().clock().unscaledDeltaTime();
  // Also guards the division by dt below.
  if (dt <= 0) return;
  if (!dragging_) {
    Vec2 offset = CalculateOffset({});
    if (offset != Vec2{} || velocity_ != Vec2{}) Glide(dt, offset);
  } else if (inertia) {
    Vec2 measured = (content->anchoredPosition() - previous_position_) / dt;
    // Blends towards the latest speed so that one uneven frame does not decide the glide. At dt
    // 0.02 the new value weighs 0.2; from 0.1 seconds up it replaces the old one.
    velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.0f, dt * 10));
  }
  // Recorded outside drags too, so the first measurement of a drag starts from the content's real
  // position.
  previous_position_ = content->anchoredPosition();
}

}  // namespace engine
