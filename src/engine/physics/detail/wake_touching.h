#pragma once
// Box2D leaves a sleeping body asleep when what it rests on goes away or turns into a trigger;
// these wake every body touching a fixture (or a whole body) first, so it falls as it should.
#include <box2d/box2d.h>

namespace engine {

inline void WakeTouching(b2Fixture& fixture) {
  for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    if (contact->GetFixtureA() == &fixture || contact->GetFixtureB() == &fixture) {
      edge->other->SetAwake(true);
    }
  }
}

inline void WakeTouching(b2Body& body) {
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
  }
}

}  // namespace engine
