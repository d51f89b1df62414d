#pragma once
// The one owner of the game's audio output: a music channel with fades and a few effect channels.
// Persistent, so the music carries on when a restart reloads the scene.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace engine {
class TweenManager;
}

namespace game {

class SoundManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  enum class SoundState { Full = 0, EffectsOnly = 1, Silence = 2 };
  static constexpr float kFadeSeconds = 0.5f;

  static SoundManager* instance();

  std::vector<engine::AudioSource*> efxSource;
  engine::AudioSource* musicSource = nullptr;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  SoundState soundState = SoundState::Full;
  bool isEffectMute = false;

  bool isMusicMute() const;
  void ToogleState();
  void ApplyState();
  void MuteEffects(bool mute);
  void MuteMusic(bool mute);
  void PlayMusic(const Clip& clip);
  void FadeMusic(float v);
  void StopMusic();
  void OnFadeOff();
  void PlaySingle(const Clip& clip);
  void RandomizeSfx(const std::vector<Clip>& clips);

  void OnCreate() override;

 private:
  static engine::StaticValue<engine::Ref<SoundManager>> registered_;
  engine::TweenManager& tweens() const;
  // Kills the music's running fades without completing them, then fades to `volume`.
  void FadeMusicTo(float volume, std::function<void()> onComplete);
  engine::AudioSource* FirstIdleEffect() const;
};

}  // namespace game
