// quibbo_icon SIZE FILE: draws the game's icon at SIZE x SIZE pixels into the PNG file FILE, so
// the installed icons come from the game's own drawing at build time.
#include <SDL.h>

#include <charconv>
#include <iostream>
#include <string>

#include "app/drivers/window_icon.h"
#include "engine/render/pixel_buffer.h"
#include "engine/render/screen_capture.h"

int main(int argc, char** argv) {
  int size = 0;
  std::string text = argc == 3 ? argv[1] : "";
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
    std::cerr << "usage: quibbo_icon SIZE FILE (SIZE from 16 to 1024 pixels)\n";
    return 2;
  }
  SDL_Surface* icon = app::WindowIcon::Create(size);
  if (!icon) {
    std::cerr << "quibbo_icon: cannot draw the icon: " << SDL_GetError() << "\n";
    return 1;
  }
  engine::PixelBuffer pixels(size, size);
  SDL_ConvertPixels(size, size, icon->format->format, icon->pixels, icon->pitch,
                    SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch());
  SDL_FreeSurface(icon);
  std::string error;
  if (!engine::ScreenCapture::WritePng(pixels, argv[2], error)) {
    std::cerr << "quibbo_icon: cannot write " << argv[2] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
