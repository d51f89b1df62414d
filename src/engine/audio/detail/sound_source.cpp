/*
 * Plays one clip into the mix, resampled to the output rate, and remembers what it sent. MixInto
 * works in chunks: RenderChunk interpolates between clip frames that Fill and ReadClip fetch from
 * the stream, then the samples are scaled, added to the mix and written to the histories behind
 * the waveform and spectrum reads. While playing, the stream is read only forward, so position_
 * and the buffer fields have to move together with it.
 */
#include "engine/audio/detail/sound_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {

// The generated stream stays, for the next streamed clip to reuse.
void SoundSource::setClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  // stream_ may point at pcm_, which views the old clip's samples, so it is cleared here and the
  // next Play opens one for the new clip.
  stream_ = nullptr;
  clip_ = std::move(clip);
}

void SoundSource::OpenStream() {
  if (clip_->isStreamed()) {
    if (!generated_ || !clip_->ReopenStream(*generated_)) generated_ = clip_->OpenStream();
    stream_ = generated_.get();
  } else {
    pcm_ = PcmStream(clip_->data(), clip_->channels());
    stream_ = &pcm_;
  }
}

void SoundSource::Play() {
  if (!clip_) return;
  if (!stream_) OpenStream();
  stream_->Seek(0);
  position_ = 0.0;
  buffer_start_ = 0;
  buffer_frames_ = 0;
  // An empty clip never starts, which keeps the loop wrap in RenderChunk from running forever on a
  // zero length.
  playing_ = clip_->samples() > 0;
}

void SoundSource::Stop() {
  playing_ = false;
  position_ = 0.0;
}

double SoundSource::time() const {
  return clip_ ? position_ / clip_->frequency() : 0.0;
}

void SoundSource::CheckRead(std::size_t size, int channel) {
  if (channel < 0 || channel > 1) throw std::invalid_argument("audio channel must be 0 or 1");
  if (size > OutputHistory::kCapacity) {
    throw std::invalid_argument("waveform reads hold at most 16384 samples");
  }
}

void SoundSource::GetOutputData(std::span<float> out, int channel) const {
  CheckRead(out.size(), channel);
  history_.Latest(channel, out);
}

void SoundSource::GetSignalData(std::span<float> out, int channel) const {
  CheckRead(out.size(), channel);
  signal_.Latest(channel, out);
}

void SoundSource::Spectrum(const OutputHistory& history, std::span<float> out, int channel) {
  if (channel < 0 || channel > 1) throw std::invalid_argument("audio channel must be 0 or 1");
  int bins = static_cast<int>(out.size());
  if (!analyzer_ || analyzer_->bins() != bins) analyzer_ = std::make_unique<SpectrumAnalyzer>(bins);
  auto [older, newer] = history.Latest(channel, 2 * bins);
  analyzer_->Analyze(older, newer, out);
}

void SoundSource::GetSpectrumData(std::span<float> out, int channel) {
  Spectrum(history_, out, channel);
}

void SoundSource::GetSignalSpectrumData(std::span<float> out, int channel) {
  Spectrum(signal_, out, channel);
}

void SoundSource::KeepMutedSignal(const float* left, const float* right, int frames) {
  // Works on copies, since MixInto goes on to scale the originals itself.
  std::array<float, kChunk> l;
  std::array<float, kChunk> r;
  for (int i = 0; i < frames; ++i) {
    l[i] = left[i] * volume_;
    r[i] = right[i] * volume_;
  }
  signal_.Write(l.data(), r.data(), frames);
}

void SoundSource::MixInto(float* mix, int frames, int outputRate) {
  float gain = mute_ ? 0.0f : volume_;
  // Idle with nothing but silence behind it: it would add zeros and keep zeros.
  bool silent = history_.silent() && (!keeps_signal_ || signal_.silent());
  // A negative volume would turn zeros into negative zeros, which the history does not count as
  // silence, so such a source is not skipped.
  if (!playing_ && silent && !std::signbit(gain)) return;
  std::array<float, kChunk> left;
  std::array<float, kChunk> right;
  for (int done = 0; done < frames;) {
    int n = std::min(kChunk, frames - done);
    int played = playing_ ? RenderChunk(left.data(), right.data(), n, outputRate) : 0;
    std::fill(left.begin() + played, left.begin() + n, 0.0f);
    std::fill(right.begin() + played, right.begin() + n, 0.0f);
    // Has to come before AddScaled, which overwrites left and right using the muted gain of 0.
    if (keeps_signal_ && mute_) KeepMutedSignal(left.data(), right.data(), n);
    AddScaled(left.data(), right.data(), n, gain, mix + 2 * done);
    history_.Write(left.data(), right.data(), n);
    // Unmuted, the signal is what was heard.
    if (keeps_signal_ && !mute_) signal_.Write(left.data(), right.data(), n);
    done += n;
  }
}

void SoundSource::AddScaled(float* left, float* right, int frames, float gain, float* out) {
  for (int i = 0; i < frames; ++i) {
    left[i] *= gain;
    right[i] *= gain;
    out[2 * i] += left[i];
    out[2 * i + 1] += right[i];
  }
}

// Linear-interpolation resampler; returns how many frames it produced before a one-shot clip ended.
int SoundSource::RenderChunk(float* left, float* right, int frames, int outputRate) {
  // Clip frames per output frame: 44100 Hz into 48000 at pitch 1 gives 0.91875. A negative pitch
  // counts as 0 and holds the position.
  double step = std::max(0.0f, pitch_) * static_cast<double>(clip_->frequency()) / outputRate;
  auto length = static_cast<double>(clip_->samples());
  int count = frames;
  if (!loop_ && step > 0.0) {
    // With 10 frames, position 9 and step 0.4, ceil(2.5) gives 3 outputs, at 9, 9.4 and 9.8.
    count = static_cast<int>(std::min<double>(frames, std::ceil((length - position_) / step)));
  }
  if (count > 0) {
    auto first = static_cast<std::int64_t>(position_);
    // One frame past the last position, since interpolation also reads the next frame.
    auto last = static_cast<std::int64_t>(position_ + (count - 1) * step) + 1;
    Fill(first, last);
    double base = position_ - static_cast<double>(buffer_start_);
    const float* b = buffer_.data();
    for (int j = 0; j < count; ++j) {
      double p = base + j * step;
      auto i = static_cast<int>(p);
      auto f = static_cast<float>(p - i);
      left[j] = b[2 * i] + (b[2 * i + 2] - b[2 * i]) * f;
      right[j] = b[2 * i + 1] + (b[2 * i + 3] - b[2 * i + 1]) * f;
    }
    position_ += count * step;
  }
  if (loop_) {
    while (position_ >= length) {
      position_ -= length;
      // Shifting the buffer start by the same length keeps the frames read ahead valid: in a
      // 100-frame clip, position 100.5 with start 99 becomes 0.5 with start -1.
      buffer_start_ -= clip_->samples();
    }
  } else if (position_ >= length || count < frames) {
    Stop();
  }
  return std::max(count, 0);
}

// Keeps clip frames first..last (inclusive) in the read-ahead buffer.
void SoundSource::Fill(std::int64_t first, std::int64_t last) {
  // Holding frames 10 to 14 and asked for 13 to 18, it reads 15 to 18 and drops 10 to 12.
  std::int64_t end = buffer_start_ + buffer_frames_;
  auto need = static_cast<int>(last + 1 - end);
  if (need > 0) {
    std::size_t size = 2 * static_cast<std::size_t>(buffer_frames_ + need);
    if (buffer_.size() < size) buffer_.resize(size);
    ReadClip(buffer_.data() + 2 * buffer_frames_, need, end);
    buffer_frames_ += need;
  }
  auto drop = static_cast<int>(std::min<std::int64_t>(first - buffer_start_, buffer_frames_));
  if (drop > 0) {
    std::copy(buffer_.begin() + 2 * drop, buffer_.begin() + 2 * buffer_frames_, buffer_.begin());
    buffer_start_ += drop;
    buffer_frames_ -= drop;
  }
}

// Reads stereo frames from the stream; a one-shot clip reads silence past its end.
void SoundSource::ReadClip(float* stereo, int frames, std::int64_t start) {
  int real = frames;
  // The stream would wrap at the clip's end, so a one-shot clip stops short: from frame 98 of 100,
  // a request for 5 reads 2 and zeros 3.
  if (!loop_)
    real = static_cast<int>(std::clamp<std::int64_t>(clip_->samples() - start, 0, frames));
  stream_->Read(stereo, real);
  if (clip_->channels() == 1) {
    // Mono samples sit packed at the front; going from last to first spreads them without
    // overwriting ones not yet read.
    for (int i = real - 1; i >= 0; --i) stereo[2 * i] = stereo[2 * i + 1] = stereo[i];
  }
  std::fill(stereo + 2 * real, stereo + 2 * frames, 0.0f);
}

}  // namespace engine
