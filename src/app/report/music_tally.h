#pragma once
// What the music did over a run, for the headless summary: the song that played last and how
// many times the kick flag rose.
#include <string>

#include "engine/core/frame_hook.h"

namespace app {

class MusicTally : public engine::FrameHook {
 public:
  void OnFrameEnd(float realDelta) override;

  const std::string& song() const { return song_; }
  long kicks() const { return kicks_; }

 private:
  std::string song_;
  long kicks_ = 0;
  bool kick_up_ = false;
};

}  // namespace app
