#pragma once
// Scene glue for the picker panels: they are active while the scene loads (so the controller
// finds them and the lists build), then go inactive at the end of their first frame.
#include "engine/core/component.h"

namespace game {

class StartHidden : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace game
