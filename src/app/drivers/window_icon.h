#pragma once
// The window's icon, drawn by code: a round blue ball with two eyes on a clear background.
struct SDL_Surface;

namespace app {

class WindowIcon {
 public:
  static constexpr int kSize = 64;
  // A new ARGB surface of size x size pixels (the drawing scales from the window's 64) that the
  // caller frees, or null when SDL cannot make one.
  static SDL_Surface* Create(int size = kSize);
};

}  // namespace app
