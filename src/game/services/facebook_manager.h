#pragma once
// The social-network facade: present in the scene, does nothing but report itself ready, so
// sharing always goes through NativeShare.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace game {

class FacebookManager : public engine::Component {
 public:
  static FacebookManager* instance();
  // Set when the facade's object is created; stays true for the process.
  static engine::StaticValue<bool> isReady;

  bool CanUse() const { return false; }
  void Login() {}
  void Share(int /*score*/) {}

  void OnCreate() override;

 private:
  static engine::StaticValue<engine::Ref<FacebookManager>> _instance;
};

}  // namespace game
