#include <emscripten.h>

#include "engine/platform/browser.h"

// The page's side of each service, in the page's JavaScript (which clang-format would mangle).
// clang-format off

EM_JS(void, quibbo_open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

EM_JS(int, quibbo_copy_text, (const char* text), {
  if (!navigator.clipboard) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(function(error) {
    console.error("quibbo: the browser refused to copy the text: " + error);
  });
  return 1;
});

// One copy at a time: IndexedDB takes the copies in order, and a write made during a copy is
// taken by the copy that follows it.
EM_JS(void, quibbo_keep_saved_files, (), {
  var keep = Module.quibboKeep || (Module.quibboKeep = {running : false, again : false});
  if (keep.running) {
    keep.again = true;
    return;
  }
  keep.running = true;
  var copy = function() {
    FS.syncfs(false, function(error) {
      if (error) {
        console.error("quibbo: the browser did not keep the saved progress: " +
                      (error.message || error));
      }
      keep.running = keep.again;
      keep.again = false;
      if (keep.running) copy();
    });
  };
  copy();
});
// clang-format on

namespace engine {

void Browser::OpenTab(const std::string& url) {
  quibbo_open_tab(url.c_str());
}

bool Browser::CopyText(const std::string& text) {
  return quibbo_copy_text(text.c_str()) != 0;
}

void Browser::KeepSavedFiles() {
  quibbo_keep_saved_files();
}

}  // namespace engine
