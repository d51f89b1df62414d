#pragma once
// The interface's pictures, drawn in code: button plates, stars, padlock, sound and banner
// icons, the picker's shadow. Each is drawn the first time it is asked for and shared from then
// on, so a scene load paints none of them again.
#include "engine/render/sprite.h"

namespace game {

class UiArt {
 public:
  // A white pill, tinted by the image colour, to draw sliced: its round ends keep their shape
  // at every width, and a square plate is a disc.
  static engine::Sprite Plate();
  // A white card with small round corners, to draw sliced.
  static engine::Sprite Card();
  static engine::Sprite Star();
  static engine::Sprite EmptyStar();
  static engine::Sprite Padlock();
  // The HUD sound button: full sound, effects only, silence.
  static engine::Sprite SoundFull();
  static engine::Sprite SoundEffectsOnly();
  static engine::Sprite SoundOff();
  static engine::Sprite SongIcon();
  static engine::Sprite SkinIcon();
  static engine::Sprite Shadow();
  static engine::Sprite CheckMark();
  static engine::Sprite Pause();
};

}  // namespace game
