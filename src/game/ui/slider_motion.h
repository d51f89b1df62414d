#pragma once
// The arithmetic both pickers share: the rounded panel position, the centred index, the snap
// speed and the tick walk that sounds at most once per frame and never twice at one rest.
namespace game {

class SliderMotion {
 public:
  // Below this scroll speed a glide turns into a snap, which also travels at this speed.
  static constexpr float kSnapSpeed = 300;

  // Rounded to the nearest whole number, halves to the even neighbour.
  static float PanelPosition(float anchoredY);
  static int Selected(float panelY, float pad);
  // Moves the last tick `T` from `L` toward `P`; true when a tick sounds.
  static bool Tick(float L, float& T, float P, float pad);

 private:
  static bool OnItem(float p, float pad);
};

}  // namespace game
