#pragma once
// A sound source carried by a scene object; it plays through the scene's AudioEngine service.
#include "engine/audio/detail/sound_source.h"
#include "engine/core/component.h"

namespace engine {

class Mixer;

class AudioSource : public Component, public SoundSource {
 public:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Mixer* mixer_ = nullptr;
};

}  // namespace engine
