/*
 * Each step in building a share notes its call and then fills plain structs, so an intent has no
 * effect outside the bridge until StartActivity. Outside record mode, that call hands the intent's
 * text to the clipboard and its stream uri to OpenStream, which passes a picture's name on to the
 * link opener. The link opener and clipboard are held by reference, so both must outlive the
 * bridge.
 */
#include "engine/platform/share_bridge.h"

#include <cstdio>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

ShareBridge::ShareBridge(PlatformMode mode, std::string folder, LinkOpener& links,
                         Clipboard& clipboard)
    : mode_(mode), folder_(std::move(folder)), links_(links), clipboard_(clipboard) {}

ShareBridge::Intent ShareBridge::NewIntent() {
  Note("new Intent");
  return Intent{};
}

void ShareBridge::SetAction(Intent& intent, std::string_view action) {
  Note("setAction", action);
  intent.action = action;
}

std::string ShareBridge::ParseUri(std::string_view text) {
  Note("Uri.parse", text);
  return std::string(text);
}

void ShareBridge::PutExtra(Intent& intent, std::string_view key, std::string_view value) {
  Note("putExtra", std::string(key) + " " + std::string(value));
  // Setting a key twice keeps the last value, while the noted calls show both.
  intent.extras[std::string(key)] = value;
}

void ShareBridge::SetType(Intent& intent, std::string_view type) {
  Note("setType", type);
  intent.type = type;
}

ShareBridge::Chooser ShareBridge::CreateChooser(const Intent& intent, std::string_view title) {
  Note("createChooser", title);
  // The chooser holds its own copy, so later changes to the caller's intent don't reach it.
  return Chooser{intent, std::string(title)};
}

void ShareBridge::StartActivity(const Chooser& chooser) {
  Note("startActivity");
  const Intent& intent = chooser.intent;
  // Noted before this test, so record mode leaves the same line as a live run.
  if (mode_ == PlatformMode::kRecord || intent.action != ACTION_SEND) return;
  if (auto text = intent.extras.find(EXTRA_TEXT); text != intent.extras.end()) {
    clipboard_.SetText(text->second);
  }
  // A page's picture stays in its own files, where no viewer of the player's can open it.
#ifndef __EMSCRIPTEN__
  if (auto stream = intent.extras.find(EXTRA_STREAM); stream != intent.extras.end()) {
    OpenStream(stream->second);
  }
#endif
}

void ShareBridge::Note(std::string_view call, std::string_view arguments) {
  std::string line(call);
  if (!arguments.empty()) line += " " + std::string(arguments);
  calls_.push_back(std::move(line));
}

// Only a picture directly in the data directory is handed on; the link opener checks its name.
void ShareBridge::OpenStream(std::string_view uri) {
  // The match is on text alone: a uri must spell the folder just as folder_ does, and what follows
  // the prefix is taken as the name.
  std::string prefix = std::string(kFileScheme) + JoinPath(folder_, "");
  if (folder_.empty() || !uri.starts_with(prefix)) {
    // The length goes with the pointer because a string_view need not end in a null character.
    std::fprintf(stderr, "quibbo: share: refused to open %.*s: not in the data directory\n",
                 static_cast<int>(uri.size()), uri.data());
    return;
  }
  links_.OpenOwnPicture(folder_, uri.substr(prefix.size()));
}

}  // namespace engine
