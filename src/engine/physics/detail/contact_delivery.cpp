/*
 * Plays a recorded contact back to both sides, a before b. On each side the collider's object
 * hears of it first, then the body's object if that is a different one, and each active, enabled
 * component gets either the trigger or the collision call.
 */
#include "engine/physics/detail/contact_delivery.h"

#include "engine/core/collision.h"

namespace engine {

namespace {
bool Gone(const Ref<GameObject>& object) {
  return !object || object->isDestroyed();
}

void DeliverTo(const Ref<GameObject>& receiver, const Ref<GameObject>& other, bool trigger,
               const Collision& collision) {
  if (!receiver) return;
  const auto& components = receiver->components();
  // By index: a handler may add components to its own object.
  for (std::size_t i = 0; i < components.size(); ++i) {
    // Checked before every call, since the previous handler may have destroyed either object.
    if (Gone(receiver) || Gone(other)) return;
    Component& component = *components[i];
    if (!component.isActiveAndEnabled()) continue;
    if (trigger) {
      component.OnTriggerEntry(*other);
    } else {
      component.OnCollisionEntry(collision);
    }
  }
}

void DeliverSide(const ContactEvent& event, const ContactSide& self, const ContactSide& other,
                 Vec2 normal) {
  Collision collision{other.collider.get(), event.point, normal, other.velocity - self.velocity};
  DeliverTo(self.collider, other.collider, event.trigger, collision);
  if (self.body) DeliverTo(self.body, other.collider, event.trigger, collision);
}
}  // namespace

void DeliverContact(const ContactEvent& event) {
  // The recorded normal runs from a toward b, so each side receives it pointing from the other
  // object toward itself.
  DeliverSide(event, event.a, event.b, -event.normal);
  DeliverSide(event, event.b, event.a, event.normal);
}

}  // namespace engine
