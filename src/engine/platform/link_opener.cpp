/*
 * Checks links and passes them to the browser or the desktop. Open and OpenOwnPicture each apply a
 * test of their own and, on refusal, print one line and stop; otherwise both end in Hand, which
 * records the link or opens it. Hand checks nothing itself, so a new caller has to do so first.
 */
#include "engine/platform/link_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/platform/detail/link_policy.h"
#include "engine/platform/files.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/browser.h"
#endif

namespace engine {
namespace {

// Keeps the refusal on one readable line whatever bytes the link holds.
std::string Printable(std::string_view text) {
  std::string out;
  // Unsigned, so that byte 0xE9 prints as e9; a negative char would widen to ffffffe9 and be cut
  // short by the buffer.
  for (unsigned char c : text) {
    // The backslash is escaped too, so a link that spells out \x0a cannot be mistaken for one
    // holding a newline.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out;
}

// Without a slash the name cannot lead out of the folder. "shot1.png" passes; ".png", "a/b.png"
// and "my shot.png" do not.
bool PlainPictureName(std::string_view name) {
  return name.size() > 4 && name.ends_with(".png") && name.front() != '.' &&
         name.find('/') == std::string_view::npos &&
         std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

// Everything but unreserved characters and the path's slashes is percent-encoded.
std::string FileLink(const std::string& path) {
  std::string link = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::string_view("-._~/").find(c) != std::string_view::npos) {
      link += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      link += escaped;
    }
  }
  return link;
}

}  // namespace

bool LinkOpener::OpenOwnPicture(const std::string& folder, std::string_view name) {
  std::string path = JoinPath(folder, name);
  // The disk is asked last, only for names that passed the other tests.
  if (folder.empty() || !PlainPictureName(name) || !FileExists(path)) {
    std::fprintf(stderr, "quibbo: refused to open picture \"%s\": not a picture of ours\n",
                 Printable(path).c_str());
    return false;
  }
  return Hand(FileLink(path));
}

bool LinkOpener::Open(std::string_view url) {
  std::string reason;
  auto link = ResolveLink(url, reason);
  if (!link) {
    std::fprintf(stderr, "quibbo: refused to open link \"%s\": %s\n", Printable(url).c_str(),
                 reason.c_str());
    return false;
  }
  // The resolved link is handed on, not `url`; the two can differ, as for store links.
  return Hand(*link);
}

bool LinkOpener::Hand(const std::string& link) {
  // Returns before any opener is reached, so record mode launches nothing and reports success.
  if (mode_ == PlatformMode::kRecord) {
    recorded_.push_back(link);
    return true;
  }
#ifdef __EMSCRIPTEN__
  // SDL's opener would give the new tab a handle on the game's page.
  Browser::OpenTab(link);
  return true;
#else
  // Zero means the request was handed over, not that a page has appeared.
  if (SDL_OpenURL(link.c_str()) != 0) {
    std::fprintf(stderr, "quibbo: could not open link %s: %s\n", link.c_str(), SDL_GetError());
    return false;
  }
  return true;
#endif
}

}  // namespace engine
