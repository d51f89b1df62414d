#pragma once
// One playing voice of the mixer: a clip with volume, pitch (resampled), mute and loop, and the
// history of what it output for waveform and spectrum reads. Independent of scene objects.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/detail/output_history.h"
#include "engine/audio/detail/pcm_stream.h"
#include "engine/audio/detail/spectrum_analyzer.h"

namespace engine {

class SoundSource {
 public:
  SoundSource() = default;
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;
  virtual ~SoundSource() = default;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Assigning a clip stops the source.
  void setClip(std::shared_ptr<const AudioClip> clip);

  // Starts the clip from its beginning (restarts it when already playing).
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Position in the clip, in seconds of the clip.
  double time() const;

  float volume() const { return volume_; }
  void setVolume(float volume) { volume_ = volume; }
  // Playback speed: 2 plays the clip in half the time, an octave up; 0 or less holds it.
  float pitch() const { return pitch_; }
  void setPitch(float pitch) { pitch_ = pitch; }
  // A muted source outputs silence but keeps advancing.
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  // The last out.size() samples (at most 16384) this source output on `channel` (0 or 1), after
  // volume and mute, oldest first.
  void GetOutputData(std::span<float> out, int channel) const;
  // Magnitude spectrum of the last 2 x out.size() output samples of `channel`; out.size() is a
  // power of two from 64 to 8192.
  void GetSpectrumData(std::span<float> out, int channel);

  // Also keeps what the source plays before its mute (after its volume), for listeners that
  // follow the music whether or not the player hears it.
  void KeepSignal() { keeps_signal_ = true; }
  // As GetOutputData and GetSpectrumData, but of the signal before the mute; silence until
  // KeepSignal was called.
  void GetSignalData(std::span<float> out, int channel) const;
  void GetSignalSpectrumData(std::span<float> out, int channel);

  // Adds `frames` stereo frames at `outputRate` into `mix` and records them in the history.
  void MixInto(float* mix, int frames, int outputRate);

 private:
  static constexpr int kChunk = 256;
  int RenderChunk(float* left, float* right, int frames, int outputRate);
  // left[i] and right[i] times `gain`, kept and added into interleaved `out`.
  static void AddScaled(float* left, float* right, int frames, float gain, float* out);
  void Fill(std::int64_t first, std::int64_t last);
  void ReadClip(float* stereo, int frames, std::int64_t start);
  void OpenStream();
  static void CheckRead(std::size_t size, int channel);
  void Spectrum(const OutputHistory& history, std::span<float> out, int channel);
  // The signal before the mute of a muted source: its samples at its volume, kept apart.
  void KeepMutedSignal(const float* left, const float* right, int frames);

  std::shared_ptr<const AudioClip> clip_;
  ClipStream* stream_ = nullptr;  // pcm_ or generated_
  PcmStream pcm_;
  std::unique_ptr<ClipStream> generated_;
  bool playing_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  double position_ = 0.0;      // clip frames; kept inside the clip while looping
  std::vector<float> buffer_;  // stereo clip frames read ahead of the resampler
  std::int64_t buffer_start_ = 0;
  int buffer_frames_ = 0;
  OutputHistory history_;
  bool keeps_signal_ = false;
  OutputHistory signal_;
  std::unique_ptr<SpectrumAnalyzer> analyzer_;
};

}  // namespace engine
