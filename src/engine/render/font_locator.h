#pragma once
// Finds fonts' files through fontconfig by family and weight, as the desktop's own programs do.
#include <string>

struct _FcConfig;

namespace engine {

class FontLocator {
 public:
  // Reads the system's fontconfig set-up: a configuration of our own, freed with the locator.
  FontLocator();
  FontLocator(const FontLocator&) = delete;
  FontLocator& operator=(const FontLocator&) = delete;
  ~FontLocator();

  // The readable file of `family` at that weight, or empty when fontconfig knows none: its
  // nearest match of another family or weight does not count.
  std::string Find(const std::string& family, bool bold) const;

 private:
  // Never set in the browser build, whose fonts come at fixed paths in the page's data.
  [[maybe_unused]] _FcConfig* config_;
};

}  // namespace engine
