// The yardstick for the game's window: a minimal SDL program that opens a window and renderer
// as the game does (accelerated, vsync), then runs the game's loop shape (events, move, clear,
// draw, present, a 1 ms nap) with N blended 64x64 sprites drifting across it, and prints the
// same present figures as `quibbo --present-report` (screens of pixels filled per present too).
// With --sprites 0 it is an idle present loop.
//
//   minimal_window [--size WxH] [--seconds S] [--sprites N]
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "app/drivers/present_timing.h"
#include "app/report/run_summary.h"

namespace {

// Opens an SDL window, scatters sprites over it and runs a timed loop until the set seconds pass
// or the window is closed. Each pass drains events, moves the sprites by the real time since the
// last pass, draws, presents and naps. Draw returns the pixels it covered, which main sums for the
// fill figure, while PresentTiming is told of each pass and each present and adds its own figures
// to the JSON summary printed at the end.
constexpr int kSpriteSize = 64;

struct Settings {
  int width = 1280;
  int height = 720;
  double seconds = 10;
  int sprites = 200;
};

bool ParseSettings(int argc, char** argv, Settings& settings) {
  // Arguments are read as flag and value pairs, and the loop stops before a last flag that has no
  // value.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--size") == 0) {
      if (std::sscanf(argv[i + 1], "%dx%d", &settings.width, &settings.height) != 2) return false;
    } else if (std::strcmp(argv[i], "--seconds") == 0) {
      settings.seconds = std::atof(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--sprites") == 0) {
      settings.sprites = std::atoi(argv[i + 1]);
    } else {
      return false;
    }
  }
  // argc counts the program name, so complete pairs make it odd; an even count means a flag was
  // left without its value.
  return argc % 2 == 1 && settings.width > 0 && settings.height > 0 && settings.sprites >= 0;
}

// A soft-edged disc, so every sprite blends as the game's do.
SDL_Texture* MakeDisc(SDL_Renderer* renderer) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  const float r = kSpriteSize / 2.0f;
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      // The distance is taken from the pixel's centre, hence the 0.5. With r at 32, alpha is full
      // up to a distance of 31, falls to zero at 32 and stays zero in the corners.
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      auto alpha = static_cast<Uint32>(255.0f * std::clamp(r - d, 0.0f, 1.0f));
      // The pitch is in bytes and may include padding, so dividing by the 4 bytes of a pixel gives
      // the true row step. The colour is also written where alpha is zero.
      pixels[y * (surface->pitch / 4) + x] = alpha << 24 | 0xf0c040u;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

struct Sprite {
  float x, y, vx, vy;
};

std::vector<Sprite> Scatter(const Settings& settings) {
  std::vector<Sprite> sprites;
  for (int i = 0; i < settings.sprites; ++i) {
    // Start places and headings depend only on the index and window size, so runs are alike.
    // Cosine and sine of one angle give every sprite the same speed of 120 pixels a second.
    float a = static_cast<float>(i) * 2.399963f;
    sprites.push_back({static_cast<float>((i * 37) % settings.width),
                       static_cast<float>((i * 53) % settings.height), 120.0f * std::cos(a),
                       120.0f * std::sin(a)});
  }
  return sprites;
}

void Move(std::vector<Sprite>& sprites, float delta, const Settings& settings) {
  for (Sprite& s : sprites) {
    // Adding the width first keeps fmod's argument positive when a sprite leaves on the left: from
    // x 1, a step of -2 at width 1280 gives 1279. This holds while a step is shorter than the
    // window.
    s.x = std::fmod(s.x + s.vx * delta + static_cast<float>(settings.width),
                    static_cast<float>(settings.width));
    s.y = std::fmod(s.y + s.vy * delta + static_cast<float>(settings.height),
                    static_cast<float>(settings.height));
  }
}

// The length of [from, from + size) inside [0, limit).
float Inside(float from, float size, float limit) {
  // A 64-pixel sprite starting at -10 has 54 pixels inside. One wholly outside gives a negative
  // difference, which the outer max turns into 0.
  return std::max(0.0f, std::min(from + size, limit) - std::max(from, 0.0f));
}

// Returns the pixels covered on screen, counted as the game's --present-report counts them.
double Draw(SDL_Renderer* renderer, SDL_Texture* disc, const std::vector<Sprite>& sprites,
            const Settings& settings) {
  SDL_SetRenderDrawColor(renderer, 40, 30, 60, 255);
  SDL_RenderClear(renderer);
  auto w = static_cast<float>(settings.width);
  auto h = static_cast<float>(settings.height);
  // The clear counts as one full screen, so an idle run reports 1 screen per present. Overlapping
  // sprites are each counted in full: 200 unclipped ones at 1280 by 720 add about 0.89.
  double pixels = static_cast<double>(w) * h;
  for (const Sprite& s : sprites) {
    // A sprite's position is its centre, so one near an edge is drawn partly outside the window.
    SDL_FRect at{s.x - kSpriteSize / 2.0f, s.y - kSpriteSize / 2.0f, kSpriteSize, kSpriteSize};
    SDL_RenderCopyF(renderer, disc, nullptr, &at);
    pixels += Inside(at.x, at.w, w) * Inside(at.y, at.h, h);
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!ParseSettings(argc, argv, settings)) {
    std::cerr << "usage: minimal_window [--size WxH] [--seconds S] [--sprites N]\n";
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "minimal_window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  // A failed window or renderer passes null down to here, so the single check below covers all
  // three steps.
  SDL_Texture* disc = renderer ? MakeDisc(renderer) : nullptr;
  if (!disc) {
    std::cerr << "minimal_window: " << SDL_GetError() << "\n";
    return 1;
  }
  std::vector<Sprite> sprites = Scatter(settings);
  app::PresentTiming timing;
  const std::string screen = settings.sprites > 0 ? "sprites" : "idle";
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 last = start;
  bool open = true;
  double pixels = 0;
  long frames = 0;
  // Time is checked against the reading taken in the previous pass, so the last pass can end after
  // the limit. A quit event also lets the current pass finish.
  while (open && static_cast<double>(last - start) / frequency < settings.seconds) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) open = open && event.type != SDL_QUIT;
    timing.Tick(screen);
    Uint64 now = SDL_GetPerformanceCounter();
    Move(sprites, static_cast<float>(static_cast<double>(now - last) / frequency), settings);
    // Reuses the reading that gave the step, so time spent drawing, presenting and napping goes
    // into the next move and none is lost.
    last = now;
    pixels += Draw(renderer, disc, sprites, settings);
    ++frames;
    SDL_RenderPresent(renderer);
    // Must directly follow SDL_RenderPresent, so that the nap below isn't counted before the
    // present is noted.
    timing.Presented();
    SDL_Delay(1);
  }
  app::RunSummary summary;
  summary.Add("sprites", static_cast<std::int64_t>(settings.sprites));
  summary.Add(
      "screens_filled_per_present",
      frames > 0 ? pixels / (static_cast<double>(frames) * settings.width * settings.height) : 0.0);
  timing.Report(summary);
  std::cout << summary.ToJson() << std::endl;
  // The texture goes before its renderer, since destroying a renderer also frees its textures.
  SDL_DestroyTexture(disc);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
