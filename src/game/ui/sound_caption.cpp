/*
 * Compares the sound state with the caption every frame and writes the text only when it differs;
 * without a caption or sound manager it does nothing.
 */
#include "game/ui/sound_caption.h"

#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"

namespace game {

void SoundCaption::OnFrame() {
  SoundManager* sound = SoundManager::instance();
  if (!caption || !sound) return;
  bool silent = sound->soundState == SoundManager::SoundState::Silence;
  const char* shown = silent ? "MUTED" : "SOUND";
  if (caption->text != shown) caption->text = shown;
}

}  // namespace game
