/*
 * Supplies a track as looping stereo at the output rate. Decode drains in_ and calls ReadBlock
 * when it is empty; ReadBlock rewinds the file when it comes up short. Equal rates are copied
 * straight across, others go through the resampler. Failures while playing go to End, and nothing
 * clears ended_ afterwards, so Decode then makes no more frames.
 */
#include "engine/audio/track/detail/track_decoder.h"

#include <algorithm>

namespace engine {

std::unique_ptr<TrackDecoder> TrackDecoder::Open(const std::string& path, int outputRate,
                                                 std::string& error) {
  TrackFile file = TrackFile::Open(path, error);
  if (!file.isOpen()) return nullptr;
  SF_INFO info{};
  SNDFILE* sound = file.OpenSound(info, error);
  if (!sound) return nullptr;
  TrackHeader header = TrackHeader::Read(sound, info, error);
  if (!header.usable()) {
    // No decoder owns the sound yet, so it is closed by hand; after construction the destructor
    // does it.
    sf_close(sound);
    return nullptr;
  }
  std::unique_ptr<TrackDecoder> decoder(
      new TrackDecoder(std::move(file), sound, std::move(header), outputRate));
  if (decoder->resampling() && !decoder->resampler_) {
    error = "the rate converter could not start";
    return nullptr;
  }
  return decoder;
}

TrackDecoder::TrackDecoder(TrackFile file, SNDFILE* sound, TrackHeader header, int outputRate)
    : file_(std::move(file)),
      sound_(sound),
      header_(std::move(header)),
      output_rate_(outputRate),
      raw_(static_cast<std::size_t>(kBlockFrames) * header_.channels),
      in_(2 * kBlockFrames) {
  if (resampling()) {
    int status = 0;
    resampler_ = src_new(SRC_SINC_FASTEST, 2, &status);
  }
}

// The sound is closed in the body, before file_ is destroyed and closes the descriptor it reads
// through.
TrackDecoder::~TrackDecoder() {
  if (resampler_) src_delete(resampler_);
  sf_close(sound_);
}

std::int64_t TrackDecoder::outputFrames() const {
  return header_.FramesAt(output_rate_);
}

void TrackDecoder::End(std::string reason) {
  ended_ = true;
  error_ = std::move(reason);
}

void TrackDecoder::ReadBlock() {
  in_first_ = 0;
  in_frames_ = 0;
  sf_count_t got = sf_readf_float(sound_, raw_.data(), kBlockFrames);
  if (got < kBlockFrames) {
    // Short of a block: the end of the file, or a file that broke or shrank under us.
    if (sf_error(sound_) != SF_ERR_NO_ERROR) return End(sf_strerror(sound_));
    // Without this, a truncated file would pass for a normal end and loop early.
    if (file_.CurrentSize() < file_.size()) return End("the file was cut short while playing");
    // A whole pass without a frame would otherwise make Decode rewind and retry forever.
    if (pass_frames_ + got == 0) return End("it holds no audio");
    if (sf_seek(sound_, 0, SEEK_SET) < 0) return End("it cannot be played again from its start");
    // Cancels the addition below, so the new pass counts from 0: after a last read of 120 frames,
    // -120 + 120.
    pass_frames_ = -got;
  }
  pass_frames_ += got;
  int channels = header_.channels;
  for (sf_count_t i = 0; i < got; ++i) {
    const float* frame = raw_.data() + i * channels;
    in_[2 * i] = frame[0];
    // Mono goes to both sides; channels past the second are dropped.
    in_[2 * i + 1] = channels > 1 ? frame[1] : frame[0];
  }
  in_frames_ = static_cast<int>(got);
}

int TrackDecoder::Decode(float* stereo, int frames) {
  int made = 0;
  double ratio = static_cast<double>(output_rate_) / header_.sampleRate;
  while (made < frames && !ended_) {
    if (in_frames_ == 0) ReadBlock();
    // Nothing was read, either because the last block ended exactly at the file's end, so the next
    // try reads from the start, or because the track ended, which stops the loop.
    if (in_frames_ == 0) continue;
    if (!resampling()) {
      int n = std::min(frames - made, in_frames_);
      std::copy_n(in_.begin() + 2 * in_first_, 2 * n, stereo + 2 * made);
      in_first_ += n;
      in_frames_ -= n;
      made += n;
      continue;
    }
    // The zeroed struct leaves end_of_input unset, so the resampler keeps its history across the
    // loop's seam.
    SRC_DATA data{};
    data.data_in = in_.data() + 2 * in_first_;
    data.input_frames = in_frames_;
    data.data_out = stereo + 2 * made;
    data.output_frames = frames - made;
    data.src_ratio = ratio;
    if (int status = src_process(resampler_, &data); status != 0) {
      End(src_strerror(status));
      break;
    }
    in_first_ += static_cast<int>(data.input_frames_used);
    in_frames_ -= static_cast<int>(data.input_frames_used);
    made += static_cast<int>(data.output_frames_gen);
  }
  return made;
}

void TrackDecoder::Seek(std::int64_t frame) {
  std::int64_t length = std::max<std::int64_t>(outputFrames(), 1);
  // Wraps both ways: with a length of 100, -30 becomes 70 and 250 becomes 50.
  frame = ((frame % length) + length) % length;
  // At 48000 Hz out and 44100 Hz in the file, output frame 96000 is source frame 88200.
  auto source =
      static_cast<sf_count_t>(static_cast<double>(frame) * header_.sampleRate / output_rate_);
  if (sf_seek(sound_, source, SEEK_SET) < 0) return End("it cannot be played from there");
  pass_frames_ = source;
  in_first_ = 0;
  in_frames_ = 0;
  // Drops the history from before the jump, which would otherwise sound at the new place.
  if (resampler_) src_reset(resampler_);
}

}  // namespace engine
