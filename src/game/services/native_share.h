#pragma once
// Shares the player's record: captures the screen to a file in the data directory, waits for
// the file on game time, then hands it with a text to the share sheet. One per scene.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/static_value.h"

namespace game {

class NativeShare : public engine::Component {
 public:
  static constexpr float kWaitLimit = 5.0f;
  static constexpr float kPollInterval = 0.5f;

  static NativeShare* instance();

  std::string ScreenshotName = "screenshot.png";

  void ShareScreenshotWithText(std::string_view text);
  // `url` is not used.
  void Share(std::string_view shareText, std::string_view imagePath, std::string_view url,
             std::string_view subject);
  engine::Routine WaitForFile(std::string text, std::string file);

 private:
  static engine::StaticValue<engine::Ref<NativeShare>> _instance;
};

}  // namespace game
