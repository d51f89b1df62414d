/*
 * Paints the icon without any image file. Create walks the surface row by row and asks Pixel for
 * each value; Pixel blends eyes over the body and pupils over the eyes, using the coverage that
 * Disc returns as the blend weight.
 */
#include "app/drivers/window_icon.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace app {

namespace {
struct Rgb {
  float r, g, b;
};

// Coverage of a disc at one pixel, with a one-pixel soft edge.
float Disc(float x, float y, float cx, float cy, float radius) {
  // With radius 10, a distance of 9.5 or less gives 1, 10 gives 0.5, and 10.5 or more gives 0.
  float d = std::hypot(x - cx, y - cy);
  return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

// `s` scales the window icon's 64-pixel drawing to the size asked for.
std::uint32_t Pixel(float x, float y, float s) {
  const float c = WindowIcon::kSize * 0.5f * s;
  float body = Disc(x, y, c, c, c - 2 * s);
  // Lighter towards the top left, as if lit from there.
  float light = std::clamp(1.0f - std::hypot(x - c * 0.7f, y - c * 0.7f) / (c * 1.6f), 0.0f, 1.0f);
  Rgb colour{0.18f + 0.35f * light, 0.55f + 0.3f * light, 0.95f};
  float eyes =
      std::max(Disc(x, y, c - 9 * s, c - 4 * s, 6 * s), Disc(x, y, c + 11 * s, c - 4 * s, 6 * s));
  float pupils = std::max(Disc(x, y, c - 7 * s, c - 3 * s, 2.8f * s),
                          Disc(x, y, c + 13 * s, c - 3 * s, 2.8f * s));
  auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
  colour = {mix(colour.r, 1, eyes), mix(colour.g, 1, eyes), mix(colour.b, 1, eyes)};
  colour = {mix(colour.r, 0.05f, pupils), mix(colour.g, 0.05f, pupils),
            mix(colour.b, 0.1f, pupils)};
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
  // Alpha goes in the top byte to match ARGB8888. The body's coverage is the alpha, and the
  // colours are not multiplied by it.
  return byte(body) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}
}  // namespace

SDL_Surface* WindowIcon::Create(int size) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  const float scale = static_cast<float>(size) / kSize;
  for (int y = 0; y < size; ++y) {
    // The pitch is in bytes and may exceed size * 4, so rows are found through a byte pointer.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    // The half steps sample each pixel at its centre.
    for (int x = 0; x < size; ++x) row[x] = Pixel(x + 0.5f, y + 0.5f, scale);
  }
  return surface;
}

}  // namespace app
