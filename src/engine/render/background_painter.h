#pragma once
// Paints deferred textures on a thread of its own, so a picture is ready before the frame that
// first shows it and no frame waits for its painting. A texture a frame needs sooner is painted
// there instead, once (or waited for, when the thread is already at it). Stops between two
// textures when destroyed.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class BackgroundPainter {
 public:
  explicit BackgroundPainter(std::vector<std::shared_ptr<const Texture>> textures);
  BackgroundPainter(const BackgroundPainter&) = delete;
  BackgroundPainter& operator=(const BackgroundPainter&) = delete;
  ~BackgroundPainter();

  // Waits until every texture is painted.
  void Finish();

 private:
  void Paint();

  std::vector<std::shared_ptr<const Texture>> textures_;
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

}  // namespace engine
