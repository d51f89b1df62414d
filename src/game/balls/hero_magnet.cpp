/*
 * Switches the object's point effector and the isUp flag together, off from the start; OnCreate
 * must run first, since it finds the effector.
 */
#include "game/balls/hero_magnet.h"

#include "engine/core/game_object.h"
#include "engine/physics/point_effector_2d.h"

namespace game {

void HeroMagnet::OnCreate() {
  pe = gameObject().GetComponent<engine::PointEffector2D>();
  pe->SetEnabled(false);
}

void HeroMagnet::MagnetUp() {
  _isUp = true;
  pe->SetEnabled(true);
}

void HeroMagnet::MagnetDown() {
  _isUp = false;
  pe->SetEnabled(false);
}

}  // namespace game
