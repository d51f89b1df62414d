/*
 * Checks the visualizer's colour conversion by itself, and then the bars it draws from music mixed
 * by a real audio engine. BuildScene puts a looping clip on a source and a visualizer beside it;
 * running frames mixes the audio and updates the bars. The tests compare bar positions, heights
 * and colours with silence and with a tone of known frequency.
 */
#include "game/audio/sound_visualizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_fixture.h"

namespace {

using engine::Color;
using game::SoundVisualizer;

// The colour channels are compared loosely because the expected values are rounded; alpha has to
// match as a float.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_FLOAT_EQ(actual.a, expected.a);
}

struct HsvCase {
  float hue, saturation, value, alpha;
  Color expected;
};

class HsvToRgb : public ::testing::TestWithParam<HsvCase> {};

// Hue 0 is taken as 0.001, which is 0.006 of the way into the first of six sectors. Green is then
// 0.999 × (1 - 0.999 × 0.994) = 0.006987. In the last row, a value of 1.5 comes out as a
// brightness of 0.5, while a saturation of 2 ends at 0.999.
TEST_P(HsvToRgb, ClampsAndPicksTheSector) {
  const HsvCase& c = GetParam();
  ExpectColor(SoundVisualizer::HSVtoRGB(c.hue, c.saturation, c.value, c.alpha), c.expected);
}

// 0.999 is the clamped brightness and saturation; 0.000999 and 0.006987 the channels they leave.
INSTANTIATE_TEST_SUITE_P(
    Colours, HsvToRgb,
    ::testing::Values(HsvCase{0, 1, 1, 1, {0.999f, 0.006987f, 0.000999f, 1}},       // silence: red
                      HsvCase{1, 1, 1, 1, {0.999f, 0.000999f, 0.006987f, 1}},       // hue 1 stays 1
                      HsvCase{1.25f, 1, 1, 0.5f, {0.5f, 0.999f, 0.000999f, 0.5f}},  // wraps
                      HsvCase{-0.25f, 1, 1, 1, {0.5f, 0.000999f, 0.999f, 1}},
                      HsvCase{0.5f, 1, 1, 1, {0.000999f, 0.999f, 0.999f, 1}},
                      HsvCase{0.3f, 0, 0.5f, 0.2f, {0.5f, 0.5f, 0.5f, 1}},  // grey is opaque
                      HsvCase{0.3f, 2, 1.5f, 1, {0.1004f, 0.5f, 0.0005f, 1}}));

// Near 1e9 neighbouring floats are 64 apart, so the hue has no fraction left to pick a sector; the
// result just has to be finite.
TEST(HsvToRgbEdges, AHugeHueStillGivesAColour) {
  Color c = SoundVisualizer::HSVtoRGB(1e9f, 1, 1, 1);
  EXPECT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b));
}

class SoundVisualizerTest : public testing_support::SceneFixture {
 protected:
  SoundVisualizerTest() {
    scene.AddService(audio);
    scene.AddHook(audio);
    barTemplate.name = "Bar";
    barTemplate.build = [](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>();
    };
  }
  // The audio engine and bar template are members of this class and die before the base fixture's
  // scene, so the objects using them must go first.
  ~SoundVisualizerTest() override { scene.DestroyAll(); }

  void BuildScene(std::vector<float> samples) {
    Build([&](engine::Scene& s) {
      music = &s.CreateObject("SoundManager").AddComponent<engine::AudioSource>();
      engine::GameObject& holder = s.CreateObject("Visualizer");
      // The expected bar positions do not add this offset.
      holder.transform().setPosition({100, 50, 0});
      // The visualizer receives its bar template but no audio source, so it has to find the music
      // in the scene itself.
      visualizer = &holder.AddComponent<SoundVisualizer>();
      visualizer->bar = &barTemplate;
    });
    music->setLoop(true);
    music->setClip(engine::AudioClip::FromSamples("tone", 1, 48000, std::move(samples)));
    music->Play();
  }

  engine::AudioEngine audio;
  engine::Template barTemplate;
  engine::AudioSource* music = nullptr;
  SoundVisualizer* visualizer = nullptr;
};

TEST_F(SoundVisualizerTest, BarsStandInARowUnderTheVisualizer) {
  BuildScene(std::vector<float>(48000, 0.0f));
  Frames(1);
  for (int i = 0; i < SoundVisualizer::kBars; ++i) {
    engine::Transform& bar = visualizer->bars[i]->transform();
    EXPECT_EQ(bar.parent(), &visualizer->transform());
    // Bars stand 64 apart from -320 on, which puts bar 3 at -128.
    EXPECT_FLOAT_EQ(bar.position().x, 64.0f * i - 320.0f);
    EXPECT_FLOAT_EQ(bar.position().y, -260.0f);
    // Silence: no height, and the red of hue 0.
    EXPECT_FLOAT_EQ(bar.localScale().y, 0.0f);
    ExpectColor(visualizer->bars[i]->GetComponent<engine::SpriteRenderer>()->color,
                {0.999f, 0.006987f, 0.000999f, 1});
  }
}

TEST_F(SoundVisualizerTest, BarsScaleWithTheLowestBinsOfTheMusic) {
  // A full-scale tone on bin 3 of a 1024-bin spectrum at 48 kHz.
  std::vector<float> samples(48000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A spectrum of 1024 bins spans 2048 samples, so bins are 48000 / 2048 = 23.4375 Hz apart and
    // bin 3 lies at 70.3125 Hz.
    samples[i] = static_cast<float>(std::sin(2 * M_PI * 3 * 48000.0 / 2048 * i / 48000.0));
  }
  BuildScene(std::move(samples));
  // Nine frames at 60 a second mix 7200 samples, enough to fill the 2048 that the spectrum needs.
  Frames(9);
  // The bars read what was mixed before the frame.
  std::vector<float> spectrum(1024);
  music->GetSpectrumData(spectrum, 0);
  Frames(1);
  for (int i = 0; i < SoundVisualizer::kBars; ++i) {
    EXPECT_NEAR(visualizer->bars[i]->transform().localScale().y, spectrum[i] * 40, 1e-4f) << i;
    EXPECT_FLOAT_EQ(visualizer->bars[i]->transform().localScale().x, 1.0f);
  }
  // A fixed height of about 7.2 is checked too, since the comparison above would also pass if the
  // spectrum and the bars were both zero.
  EXPECT_NEAR(visualizer->bars[3]->transform().localScale().y, 0.18f * 40, 0.5f);
}

}  // namespace
