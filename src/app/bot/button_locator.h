#pragma once
// Where a named interface button can be pressed: the output pixel at the centre of its drawn
// rect, provided the event router would send a press there to that very button (it is active,
// interactable and nothing covers it). Lays the interface out afresh, so it reads this moment.
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
class Scene;
class UiSystem;
}  // namespace engine

namespace app {

class ButtonLocator {
 public:
  ButtonLocator(engine::Scene& scene, engine::UiSystem& ui) : scene_(scene), ui_(ui) {}

  // Whole output pixels, or none when the button cannot be pressed now.
  std::optional<std::pair<int, int>> Find(std::string_view name) const;

 private:
  engine::Scene& scene_;
  engine::UiSystem& ui_;
};

}  // namespace app
