/*
 * Copies what a beginning contact looks like during the step into an event that outlives Box2D's
 * own contact. Events pile up in order until Take swaps them out, leaving the caller's emptied
 * buffer for the next step.
 */
#include "engine/physics/detail/contact_recorder.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/world_scale.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {
ContactSide SideOf(b2Fixture* fixture, b2Vec2 point) {
  auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
  ContactSide side;
  side.collider = Ref<GameObject>(&collider->gameObject());
  Rigidbody2D* body = collider->attachedRigidbody();
  // Set only for a collider on a child of the body's object; otherwise the same object would be
  // told twice.
  if (body && &body->gameObject() != &collider->gameObject()) {
    side.body = Ref<GameObject>(&body->gameObject());
  }
  side.velocity = ToUnits(fixture->GetBody()->GetLinearVelocityFromWorldPoint(point));
  return side;
}
}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  ContactEvent event;
  event.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  // Sensor contacts have no manifold, so their point falls back to the position of body A.
  b2Vec2 point = contact->GetFixtureA()->GetBody()->GetPosition();
  if (!event.trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    int count = contact->GetManifold()->pointCount;
    if (count > 0) {
      // Two contact points are reduced to their midpoint: (0, 1) and (2, 1) give (1, 1).
      point = count > 1 ? 0.5f * (manifold.points[0] + manifold.points[1]) : manifold.points[0];
    }
    event.normal = {manifold.normal.x, manifold.normal.y};
  }
  event.point = ToUnits(point);
  event.a = SideOf(contact->GetFixtureA(), point);
  event.b = SideOf(contact->GetFixtureB(), point);
  events_.push_back(std::move(event));
}

void ContactRecorder::Take(std::vector<ContactEvent>& out) {
  out.clear();
  out.swap(events_);
}

}  // namespace engine
