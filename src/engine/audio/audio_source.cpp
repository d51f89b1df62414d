#include "engine/audio/audio_source.h"

#include "engine/audio/audio_engine.h"
#include "engine/core/scene.h"

namespace engine {

// Without an audio service (bare test scenes) the source keeps its state but never advances.
void AudioSource::OnCreate() {
  if (auto* audio = scene().TryService<AudioEngine>()) {
    mixer_ = &audio->mixer();
    mixer_->Add(*this);
  }
}

void AudioSource::OnDestroy() {
  if (mixer_) mixer_->Remove(*this);
  mixer_ = nullptr;
}

}  // namespace engine
