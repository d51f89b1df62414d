/*
 * Builds a short drum song, renders it to interleaved stereo floats through the engine's
 * sequencer, and encodes those through libsndfile. Write calls Render itself, so both give the
 * same audio for equal lengths and rates.
 */
#include "support/track_maker.h"

#include "engine/audio/synth/sequencer.h"
#include "engine/audio/synth/song.h"

namespace testing_support {

namespace {
engine::Song KickSong() {
  engine::Song song;
  song.tempo = 120.0f;
  song.bars = 2;
  // An X on every fourth step puts kicks 0.5 s apart at this tempo.
  song.drums.push_back({engine::DrumKind::Kick, "X...X...X...X...",
                        engine::Instrument::Drum(engine::DrumKind::Kick), 0.8f, 0.0f});
  return song;
}
}  // namespace

const std::vector<TrackFormat>& TrackMaker::Formats() {
  static const std::vector<TrackFormat> formats = {
      {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
      {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
      {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
      {".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS},
      {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
  };
  return formats;
}

std::vector<float> TrackMaker::Render(double seconds, int rate) {
  auto clip = engine::Sequencer::MakeClip("kicks", KickSong(), rate);
  // Fractions of a frame are dropped; 0.5 s at 44100 gives 22050 frames, hence 44100 floats.
  auto frames = static_cast<int>(seconds * rate);
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  clip->OpenStream()->Read(samples.data(), frames);
  return samples;
}

std::string TrackMaker::Write(const std::string& path, int format, double seconds, int rate,
                              const std::string& artist, const std::string& title) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 2;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // With no handle to ask, the null argument fetches the error from the failed open.
  if (!file) return sf_strerror(nullptr);
  if (!artist.empty()) sf_set_string(file, SF_STR_ARTIST, artist.c_str());
  if (!title.empty()) sf_set_string(file, SF_STR_TITLE, title.c_str());
  std::vector<float> samples = Render(seconds, rate);
  // The count is in frames, each holding two floats.
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / 2));
  // Copied into a string before closing, because the handle is invalid afterwards.
  std::string error = sf_error(file) ? sf_strerror(file) : "";
  sf_close(file);
  return error;
}

}  // namespace testing_support
