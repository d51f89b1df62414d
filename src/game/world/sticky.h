#pragma once
// An endless, gentle wobble of a piece's first child, started the first time the piece shows.
#include "engine/core/component.h"

namespace game {

class Sticky : public engine::Component {
 public:
  void OnEnable() override;

 private:
  bool started_ = false;
};

}  // namespace game
