#include "game/services/native_share.h"

#include <cstdio>

#include "engine/core/instance_lookup.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "engine/platform/share_bridge.h"
#include "engine/render/renderer.h"

namespace game {

engine::StaticValue<engine::Ref<NativeShare>> NativeShare::_instance{nullptr};

NativeShare* NativeShare::instance() {
  return engine::FindInstance(_instance);
}

// Without a data directory (already reported at start-up) there is nowhere to put the picture.
void NativeShare::ShareScreenshotWithText(std::string_view text) {
  const auto* folder = scene().TryService<engine::DataDirectory>();
  if (!folder) return;
  std::string path = folder->Join(ScreenshotName);
  // An earlier screenshot must not pass for this one: while it cannot go, nothing is shared.
  std::string error;
  if (!engine::RemoveFile(path, error)) {
    std::fprintf(stderr, "quibbo: share: cannot remove the earlier picture %s: %s\n", path.c_str(),
                 error.c_str());
    return;
  }
  if (auto* renderer = scene().TryService<engine::Renderer>()) {
    // A failed capture leaves nothing at the path, so the wait ends without sharing.
    renderer->CaptureScreenshot(path, [path](bool ok, const std::string& why) {
      if (!ok) {
        std::fprintf(stderr, "quibbo: share: cannot write the picture %s: %s\n", path.c_str(),
                     why.c_str());
      }
    });
  }
  StartRoutine(WaitForFile(std::string(text), path));
}

// Looks at 0, 0.5 … 4.5 s; a file that has not come by then is given up at 5 s.
engine::Routine NativeShare::WaitForFile(std::string text, std::string file) {
  float t = kWaitLimit;
  while (!engine::FileExists(file) && t > 0) {
    co_await engine::WaitSeconds{kPollInterval};
    t -= kPollInterval;
  }
  if (t > 0) Share(text, file, {}, "");
}

void NativeShare::Share(std::string_view shareText, std::string_view imagePath,
                        std::string_view /*url*/, std::string_view subject) {
  auto* bridge = scene().TryService<engine::ShareBridge>();
  if (!bridge) return;
  using Bridge = engine::ShareBridge;
  Bridge::Intent intent = bridge->NewIntent();
  bridge->SetAction(intent, Bridge::ACTION_SEND);
  std::string uri = bridge->ParseUri("file://" + std::string(imagePath));
  bridge->PutExtra(intent, Bridge::EXTRA_STREAM, uri);
  bridge->SetType(intent, "image/png");
  bridge->PutExtra(intent, Bridge::EXTRA_TEXT, shareText);
  Bridge::Chooser chooser = bridge->CreateChooser(intent, subject);
  bridge->StartActivity(chooser);
}

}  // namespace game
