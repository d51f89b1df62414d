/*
 * The constructor starts a worker that calls pixels() on each texture in turn; the destructor
 * raises a flag and joins it.
 */
#include "engine/render/background_painter.h"

#include <utility>

namespace engine {

// worker_ is declared last, so the list and the flag exist before Paint reads them.
BackgroundPainter::BackgroundPainter(std::vector<std::shared_ptr<const Texture>> textures)
    : textures_(std::move(textures)), worker_([this] { Paint(); }) {}

BackgroundPainter::~BackgroundPainter() {
  stopping_ = true;
  Finish();
}

void BackgroundPainter::Finish() {
  if (worker_.joinable()) worker_.join();
}

void BackgroundPainter::Paint() {
  for (const auto& texture : textures_) {
    if (stopping_) return;
    texture->pixels();
  }
}

}  // namespace engine
