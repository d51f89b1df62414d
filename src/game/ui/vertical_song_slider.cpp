/*
 * Adds coloured song rows and music previews to the shared vertical list. A preview starts when a
 * snap completes or the list is activated again, and stops when a drag begins or the list is
 * deactivated. The song comes from the list's position, so that position must be settled before
 * StartPreview.
 */
#include "game/ui/vertical_song_slider.h"

#include "engine/core/game_object.h"
#include "game/audio/sound_manager.h"
#include "game/ui/song_slider.h"

namespace game {

int VerticalSongSlider::BuildItems() {
  const auto& songs = SongsManager::instance()->songs;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    // Colours repeat after six rows, so the seventh takes the first colour again.
    int c = i_color++;
    engine::GameObject& item = AddItem(static_cast<int>(i));
    item.GetComponent<SongSlider>()->Create(songs[i], colors[static_cast<std::size_t>(c) % 6]);
  }
  return static_cast<int>(songs.size());
}

void VerticalSongSlider::RenderItems(float panelY) {
  for (engine::Transform* child : transform().children()) {
    child->gameObject().GetComponent<SongSlider>()->Render(h_view, panelY, pad);
  }
}

int VerticalSongSlider::CatalogueSelection() const {
  return SongsManager::instance()->GetSelectedIndex();
}

void VerticalSongSlider::UpdateSong(int i, const SongsManager::SongDTO& o) {
  const auto& children = transform().children();
  // Indexes outside the built rows are ignored.
  if (i < 0 || i >= static_cast<int>(children.size())) return;
  children[static_cast<std::size_t>(i)]->gameObject().GetComponent<SongSlider>()->UpdateSong(o);
}

void VerticalSongSlider::StartPreview() {
  const SongsManager::SongDTO* song = SongsManager::instance()->FindSong(GetSelected());
  SoundManager* sound = SoundManager::instance();
  // A locked or unknown song starts nothing, and music already playing is left alone.
  if (song && song->unlocked && sound) sound->PlayMusic(song->audio);
}

// At shutdown the sound manager may already be gone.
void VerticalSongSlider::StopPreview() {
  if (SoundManager* sound = SoundManager::instance()) sound->StopMusic();
}

void VerticalSongSlider::OnFixingEnd() {
  // The base step comes first, so the snap is already marked finished when the preview starts.
  VerticalSlider::OnFixingEnd();
  StartPreview();
}

void VerticalSongSlider::OnLaterActivation() {
  // The base step moves the list to the catalogue's selection; previewing before it would play the
  // song at the old position.
  VerticalSlider::OnLaterActivation();
  StartPreview();
}

void VerticalSongSlider::OnDragBegun() {
  StopPreview();
}

// The deactivation that hides the panel after the scene load is not a closing.
void VerticalSongSlider::OnDisable() {
  if (!flagFirstDisable) {
    flagFirstDisable = true;
    return;
  }
  StopPreview();
}

}  // namespace game
