/*
 * Samples the kick flag and the playing clip at each frame end.
 */
#include "app/report/music_tally.h"

#include "game/audio/beat_detection.h"
#include "game/audio/sound_manager.h"

namespace app {

void MusicTally::OnFrameEnd(float /*realDelta*/) {
  bool up = game::BeatDetection::THEKICK == 2;
  // Counts rising edges, so a flag held over several frames counts once.
  if (up && !kick_up_) ++kicks_;
  kick_up_ = up;
  const game::SoundManager* sound = game::SoundManager::instance();
  if (!sound || !sound->musicSource || !sound->musicSource->isPlaying()) return;
  const auto& clip = sound->musicSource->clip();
  // The last name stays after playback stops.
  if (clip && clip->name() != song_) song_ = clip->name();
}

}  // namespace app
