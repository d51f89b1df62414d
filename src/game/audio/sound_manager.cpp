#include "game/audio/sound_manager.h"

#include "engine/audio/audio_engine.h"
#include "engine/core/persistent_instance.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"

namespace game {

engine::StaticValue<engine::Ref<SoundManager>> SoundManager::registered_{nullptr};

SoundManager* SoundManager::instance() {
  return engine::PersistentInstance(registered_);
}

// A run started with --mute begins in the silent state, which the sound buttons then show.
void SoundManager::OnCreate() {
  if (!engine::RegisterPersistent(registered_, *this)) return;
  auto* audio = scene().TryService<engine::AudioEngine>();
  if (!audio || !audio->muted()) return;
  soundState = SoundState::Silence;
  ApplyState();
}

engine::TweenManager& SoundManager::tweens() const {
  return scene().Service<engine::TweenManager>();
}

bool SoundManager::isMusicMute() const {
  return musicSource->mute();
}

void SoundManager::ToogleState() {
  if (soundState == SoundState::Full) {
    soundState = SoundState::Silence;
  } else if (soundState == SoundState::Silence) {
    soundState = SoundState::Full;
  }
  ApplyState();
}

void SoundManager::ApplyState() {
  MuteEffects(soundState == SoundState::Silence);
  MuteMusic(soundState != SoundState::Full);
}

void SoundManager::MuteEffects(bool mute) {
  isEffectMute = mute;
  for (engine::AudioSource* source : efxSource) source->setMute(mute);
}

void SoundManager::MuteMusic(bool mute) {
  musicSource->setMute(mute);
}

void SoundManager::FadeMusicTo(float volume, std::function<void()> onComplete) {
  engine::AudioSource* music = musicSource;
  tweens().Kill(music);
  auto fade = tweens().To<float>(
      music, [music] { return music->volume(); }, [music](float v) { music->setVolume(v); }, volume,
      kFadeSeconds);
  if (onComplete) fade.OnComplete(std::move(onComplete));
}

// Clips match by name, so the same track asked for again only comes back up to full volume.
void SoundManager::PlayMusic(const Clip& clip) {
  const Clip& current = musicSource->clip();
  if (current && clip && current->name() == clip->name() && musicSource->isPlaying()) {
    FadeMusicTo(1, nullptr);
    return;
  }
  tweens().Kill(musicSource);
  musicSource->setClip(clip);
  musicSource->setVolume(0);
  musicSource->Play();
  FadeMusicTo(1, nullptr);
}

void SoundManager::FadeMusic(float v) {
  FadeMusicTo(v, nullptr);
}

void SoundManager::StopMusic() {
  FadeMusicTo(0, [this] { OnFadeOff(); });
}

void SoundManager::OnFadeOff() {
  musicSource->Stop();
}

engine::AudioSource* SoundManager::FirstIdleEffect() const {
  for (engine::AudioSource* source : efxSource) {
    if (!source->isPlaying()) return source;
  }
  return nullptr;
}

// With every channel busy the effect is dropped: nothing queues and nothing is cut off.
void SoundManager::PlaySingle(const Clip& clip) {
  engine::AudioSource* source = FirstIdleEffect();
  if (!source) return;
  source->setClip(clip);
  source->Play();
}

// The draws come first and are made even when no channel is free.
void SoundManager::RandomizeSfx(const std::vector<Clip>& clips) {
  engine::Random& random = scene().random();
  int index = random.Range(0, static_cast<int>(clips.size()));
  float pitch = random.Range(lowPitchRange, highPitchRange);
  engine::AudioSource* source = FirstIdleEffect();
  if (!source || clips.empty()) return;
  source->setPitch(pitch);
  source->setClip(clips[index]);
  source->Play();
}

}  // namespace game
