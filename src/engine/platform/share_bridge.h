#pragma once
// Our stand-in for the phone's share sheet. It takes the calls a phone's send intent takes, in
// the same order (new intent, action, stream extra, type, text extra, chooser, start), and
// notes each one. Started live on a desktop, the chooser copies the text to the clipboard and
// opens the picture with the desktop's viewer; in record mode it only notes the calls.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/clipboard.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/platform_mode.h"

namespace engine {

class ShareBridge {
 public:
  static constexpr std::string_view ACTION_SEND = "android.intent.action.SEND";
  static constexpr std::string_view EXTRA_STREAM = "android.intent.extra.STREAM";
  static constexpr std::string_view EXTRA_TEXT = "android.intent.extra.TEXT";

  struct Intent {
    std::string action;
    std::string type;
    std::map<std::string, std::string, std::less<>> extras;
  };
  struct Chooser {
    Intent intent;
    std::string title;
  };

  // `folder` is the data directory: the only place a shared picture may come from.
  ShareBridge(PlatformMode mode, std::string folder, LinkOpener& links, Clipboard& clipboard);

  Intent NewIntent();
  void SetAction(Intent& intent, std::string_view action);
  std::string ParseUri(std::string_view text);
  void PutExtra(Intent& intent, std::string_view key, std::string_view value);
  void SetType(Intent& intent, std::string_view type);
  Chooser CreateChooser(const Intent& intent, std::string_view title);
  void StartActivity(const Chooser& chooser);

  // Every call so far, one line each: "<call> <arguments>".
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Note(std::string_view call, std::string_view arguments = {});
  void OpenStream(std::string_view uri);

  PlatformMode mode_;
  std::string folder_;
  LinkOpener& links_;
  Clipboard& clipboard_;
  std::vector<std::string> calls_;
};

}  // namespace engine
