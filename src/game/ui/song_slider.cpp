/*
 * Draws one row of the song list from a song record, restyling it by its distance from the centre
 * of the view. OnCreate looks up the parts by child name and must run before Create, which sets
 * the base colours and fills in the song. Render then blends those colours on each call without
 * changing them, while UpdateSong can swap the title and padlock at any time.
 */
#include "game/ui/song_slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

namespace {

float Clamp01(float k) {
  return std::clamp(k, 0.0f, 1.0f);
}

}  // namespace

// Reads 0xRRGGBB with full alpha: 0xFF4081 gives 1, 64/255 and 129/255.
engine::Color SongSlider::ToColor(int HexVal) {
  return {static_cast<float>((HexVal >> 16) & 0xFF) / 255.0f,
          static_cast<float>((HexVal >> 8) & 0xFF) / 255.0f,
          static_cast<float>(HexVal & 0xFF) / 255.0f, 1};
}

// Searches direct children only and answers null when no name matches. OnCreate uses the results
// unchecked, so the template must carry every name it asks for.
engine::GameObject* SongSlider::Child(const std::string& name) const {
  for (engine::Transform* child : transform().children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
  }
  return nullptr;
}

void SongSlider::OnCreate() {
  rt = gameObject().GetComponent<engine::RectTransform>();
  img = gameObject().GetComponent<engine::Image>();
  title_text = Child("song-title")->GetComponent<engine::Text>();
  locker = Child("song-lock")->GetComponent<engine::Image>();
  for (int k = 1; k <= 3; ++k) {
    // Full stars take the even slots and empty ones the odd slots, so star 2 fills slots 2 and 3.
    // Create relies on this layout to switch only the full ones.
    std::size_t full = static_cast<std::size_t>(2 * (k - 1));
    stars_img[full] = Child("song-star-" + std::to_string(k))->GetComponent<engine::Image>();
    stars_img[full + 1] =
        Child("song-empty-star-" + std::to_string(k))->GetComponent<engine::Image>();
  }
}

void SongSlider::Create(const SongsManager::SongDTO& o, int c) {
  color_back = ToColor(c);
  color_text = {0.2f, 0.2f, 0.2f, 1};
  img->color = color_back;
  l_color_back = l_color_text = l_color_lock = engine::Color::White();
  UpdateSong(o);
  for (int k = 1; k <= 3; ++k) {
    stars_img[static_cast<std::size_t>(2 * (k - 1))]->gameObject().SetActive(o.stars >= k);
  }
}

void SongSlider::UpdateSong(const SongsManager::SongDTO& o) {
  title_text->text = o.unlocked ? o.title : kLockedTitle;
  locker->gameObject().SetActive(!o.unlocked);
}

void SongSlider::Render(float h_view, float panel_y, float pad) {
  float y = rt->anchoredPosition().y;
  float A = 2 * pad;
  float dist = std::abs(h_view * 0.5f + panel_y + y);
  // Rows beyond three pads keep their last look. The limit lies past the two-pad blend range, so a
  // row leaving the centre still gets its resting values first.
  if (dist > 1.5f * A) return;
  // The sideways shift fades over two pads, the colours over one. With pad 150 and a distance of
  // 75, kx is 0.75, which puts x at 75, and kp is 0.5.
  float kx = Clamp01((A - std::min(dist, A)) / A);
  float kp = Clamp01((pad - std::min(dist, pad)) / pad);
  rt->setAnchoredPosition({105 + (65 - 105) * kx, y});
  l_color_back = engine::Color::Lerp(color_back, engine::Color::White(), kp);
  l_color_text = engine::Color::Lerp(engine::Color::White(), color_text, kp);
  img->color = l_color_back;
  title_text->color = l_color_text;
  for (engine::Image* star : stars_img) star->color = l_color_text;
  if (locker->gameObject().activeSelf()) {
    l_color_lock = engine::Color::Lerp(engine::Color::Clear(), engine::Color::White(), kp);
    locker->color = l_color_lock;
  }
}

}  // namespace game
