#pragma once
// A link button: its click opens `url` with the platform's link opener.
#include <string>

#include "engine/core/component.h"

namespace game {

class UrlNavigator : public engine::Component {
 public:
  std::string url;

  void Gotof();
};

}  // namespace game
