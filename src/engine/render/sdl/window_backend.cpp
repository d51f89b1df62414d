/*
 * Opens a window with a renderer on it, owns both, and converts between window and pixel
 * coordinates. The destructor destroys the renderer before the window it draws on.
 */
#include "engine/render/sdl/window_backend.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Create(const char* title, int width, int height,
                                                     std::string& error) {
  // 2-D drawing tests no depth and no stencil: without those buffers the GL rasteriser also
  // drops what an opaque figure covers whole.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // GL attributes are read when a context is made, so they are set before the window and renderer.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Index -1 lets SDL choose the first driver that meets the flags. This second try asks for no
  // vsync.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    // Copied before the window is destroyed, as later SDL calls may replace the message.
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<WindowBackend>(new WindowBackend(window, renderer));
}

WindowBackend::~WindowBackend() {
  DestroyRenderer();
  SDL_DestroyWindow(window_);
}

void WindowBackend::Present() {
  SDL_RenderPresent(sdl());
}

bool WindowBackend::isFullscreen() const {
  // The desktop mode's flag includes the bit of plain fullscreen, so either mode counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowBackend::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 WindowBackend::WindowToPixels(Vec2 point) const {
  int windowW = 0;
  int windowH = 0;
  int pixelW = 0;
  int pixelH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  OutputSize(pixelW, pixelH);
  // Avoids dividing by zero.
  if (windowW <= 0 || windowH <= 0) return point;
  // In a window 800 wide with 1600 pixels across, x = 100 becomes 200.
  return {point.x * pixelW / windowW, point.y * pixelH / windowH};
}

}  // namespace engine
