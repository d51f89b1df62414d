/*
 * Draws the song's spectrum as a row of bars. OnStart clones the bar template kBars times under
 * this object; Visulization then runs each frame, reads the spectrum and gives each bar its own
 * bin for height and hue. OnStart has to come first, since the bars array is dereferenced without
 * a check.
 */
#include "game/audio/sound_visualizer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

// Folds a value into [0, 1] as repeated steps of 1 would (exactly 1 stays 1), in one step so a
// huge value cannot stall the frame.
float Wrap(float x) {
  // Using ceil keeps whole numbers at the top: 2.5 becomes 0.5 while 2 becomes 1. Below zero,
  // -0.25 becomes 0.75.
  if (x > 1) return x - std::ceil(x - 1);
  if (x < 0) return x - std::floor(x);
  return x;
}

}  // namespace

void SoundVisualizer::OnStart() {
  for (int i = 0; i < kBars; ++i) {
    engine::GameObject& instance = scene().Instantiate(*bar);
    instance.transform().setLocalScale({1, 1, 0});
    instance.transform().setPosition({64.0f * static_cast<float>(i) - 320.0f, -260.0f, 0});
    instance.transform().SetParent(&transform(), true);
    bars[i] = &instance;
  }
}

void SoundVisualizer::Visulization() {
  engine::GameObject* manager = scene().Find("SoundManager");
  auto* source = manager ? manager->GetComponent<engine::AudioSource>() : nullptr;
  // Without a source the bars keep their last size and colour.
  if (!source) return;
  source->GetSpectrumData(spectrum_, 0);
  for (int i = 0; i < kBars; ++i) {
    bars[i]->transform().setLocalScale({1, spectrum_[i] * 40, 1});
    if (auto* sprite = bars[i]->GetComponent<engine::SpriteRenderer>()) {
      sprite->color = HSVtoRGB(spectrum_[i] * colorMultiplyer, s, v, 1);
    }
  }
}

engine::Color SoundVisualizer::HSVtoRGB(float hue, float saturation, float value, float alpha) {
  hue = Wrap(hue);
  saturation = std::min(Wrap(saturation), 0.999f);
  value = Wrap(value);
  if (saturation < 0.001f) return {value, value, value, 1};
  // Keeps hue under 6, so k selects one of six sectors from 0 to 5. A hue of 0.5 becomes 3 and, at
  // full saturation and value, comes out close to cyan.
  hue = std::min(std::max(hue, 0.001f), 0.999f) * 6;
  if (hue == 6) hue = 0;
  value = std::min(std::max(value, 0.001f), 0.999f);
  int k = static_cast<int>(hue);
  float f = hue - static_cast<float>(k);
  float p = (1 - saturation) * value;
  float q = (1 - f * saturation) * value;
  float t = (1 - (1 - f) * saturation) * value;
  switch (k) {
    case 0:
      return {value, t, p, alpha};
    case 1:
      return {q, value, p, alpha};
    case 2:
      return {p, value, t, alpha};
    case 3:
      return {p, q, value, alpha};
    case 4:
      return {t, p, value, alpha};
    default:
      return {value, p, q, alpha};
  }
}

}  // namespace game
