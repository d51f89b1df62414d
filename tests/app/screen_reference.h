#pragma once
// The game drawn offscreen in this process at the window's size, as a reference for the window
// test: where the title's play button is, and what the title and the first moments of play look
// like in the regions of chosen buttons.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/vec2.h"

namespace testing_support {

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  static std::optional<Picture> Load(const std::string& pngPath);
  // Mean absolute difference per channel inside the box, 0 to 255.
  double MeanDifference(const Picture& other, PixelBox box) const;
};

struct ScreenReference {
  std::pair<int, int> playButton;
  PixelBox playBox;
  PixelBox pauseBox;
  Picture title;
  Picture play;

  // Empty reason on success.
  static std::optional<ScreenReference> Make(int width, int height, std::string& reason);
};

}  // namespace testing_support
