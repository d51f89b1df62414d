#pragma once
// A scroll view: the content rect moves inside the viewport rect when the pointer drags it,
// glides on after release with a velocity that falls by `decelerationRate` per second, and
// springs back when pulled past an end. It runs on real time, so it still scrolls while the
// game clock is stopped. The content's anchored position is the scroll position.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/vec2.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content = nullptr;
  // The own rect unless set.
  RectTransform* viewport = nullptr;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring takes to pull an overshooting end back.
  float elasticity = 0.1f;
  bool inertia = true;
  // Fraction of the velocity left after one second of gliding.
  float decelerationRate = 0.135f;
  // Raised once when a drag starts and once when it ends.
  Event<> onBeginDrag;
  Event<> onEndDrag;

  // Canvas units per second of the content's anchored position.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // Called by the event router; points are in canvas units.
  void OnInitializePotentialDrag();
  void OnBeginDrag(Vec2 canvasPoint);
  void OnDrag(Vec2 canvasPoint);
  void OnEndDrag();

  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min;
    Vec2 max;
  };
  RectTransform* ViewRect() const;
  Vec2 ViewLocal(Vec2 canvasPoint) const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move to fill the view after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  void Glide(float dt, Vec2 offset);

  Vec2 velocity_;
  Vec2 cursor_start_;
  Vec2 content_start_;
  Vec2 previous_position_;
  bool dragging_ = false;
};

}  // namespace engine
