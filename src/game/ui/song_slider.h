#pragma once
// One item of the song list: coloured background, title (or "??????" while locked), padlock and
// up to three stars; the centred item turns white with dark text.
#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "game/collections/songs_manager.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SongSlider : public engine::Component {
 public:
  static constexpr const char* kLockedTitle = "??????";

  static engine::Color ToColor(int HexVal);

  void Create(const SongsManager::SongDTO& o, int c);
  void UpdateSong(const SongsManager::SongDTO& o);
  void Render(float h_view, float panel_y, float pad);

  void OnCreate() override;

 private:
  engine::GameObject* Child(const std::string& name) const;

  engine::RectTransform* rt = nullptr;
  engine::Image* img = nullptr;
  engine::Text* title_text = nullptr;
  engine::Image* locker = nullptr;
  std::array<engine::Image*, 6> stars_img{};
  engine::Color color_back;
  engine::Color color_text{0.2f, 0.2f, 0.2f, 1};
  engine::Color l_color_back, l_color_text, l_color_lock;
};

}  // namespace game
