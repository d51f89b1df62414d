#pragma once
// A scene with a tween manager hooked into its frame loop, and a few ways to make targets.
#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "support/scene_fixture.h"

class TweenFixture : public testing_support::SceneFixture {
 protected:
  TweenFixture() {
    scene.AddService(tweens);
    scene.AddHook(tweens);
  }

  engine::Transform& NewTransform() { return scene.CreateObject("target").transform(); }
  // A float property owned by a fresh object, for tweens through a getter and setter.
  engine::TweenTarget FloatTarget(float& value) {
    return {&value, scene.CreateObject("owner").lifeToken()};
  }
  engine::Tween FloatTo(float& value, float end, float duration) {
    return tweens.To<float>(
        FloatTarget(value), [&value] { return value; }, [&value](float v) { value = v; }, end,
        duration);
  }

  engine::TweenManager tweens{scene.random()};
};
