#pragma once
// Hands one recorded contact to the components of both sides (see PhysicsWorld for the rules).
#include "engine/physics/detail/contact_recorder.h"

namespace engine {

void DeliverContact(const ContactEvent& event);

}  // namespace engine
