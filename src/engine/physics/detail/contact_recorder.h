#pragma once
// Notes every contact that begins during a Box2D step, to be delivered once the step is over.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"

namespace engine {

struct ContactSide {
  Ref<GameObject> collider;  // the collider's object
  Ref<GameObject> body;      // the body's object when it differs from the collider's
  Vec2 velocity;             // at the contact point, world units per second
};

struct ContactEvent {
  bool trigger = false;
  ContactSide a;
  ContactSide b;
  Vec2 point;
  Vec2 normal;  // from a toward b
};

class ContactRecorder : public b2ContactListener {
 public:
  // Room for a step's pile-up of contacts; the buffer taken in exchange needs as much.
  static constexpr std::size_t kRoomAhead = 256;
  ContactRecorder() { events_.reserve(kRoomAhead); }

  void BeginContact(b2Contact* contact) override;
  // Hands over what the last step recorded into `out`, trading buffers so neither is freed.
  void Take(std::vector<ContactEvent>& out);

 private:
  std::vector<ContactEvent> events_;
};

}  // namespace engine
