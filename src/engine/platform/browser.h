#pragma once
// The page's own services, in the browser build only (browser_web.cpp): links open in a new
// tab, text goes to the browser's clipboard, and the saved files, which the page keeps in
// memory, are copied to the browser's lasting store (IndexedDB) after every write.
#include <string>

namespace engine {

class Browser {
 public:
  // A new tab that cannot reach back into the game's page.
  static void OpenTab(const std::string& url);
  // False when the page has no clipboard (it is not served from a secure address); a later
  // refusal by the browser is said in the console.
  static bool CopyText(const std::string& text);
  // Starts copying the data folder to the lasting store; a copy asked for while one runs
  // follows it. A failure is said in the console.
  static void KeepSavedFiles();
};

}  // namespace engine
