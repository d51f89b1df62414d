#pragma once
// A row of 16 bars that follow the lowest bins of the music spectrum in height and colour.
#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"

namespace game {

class SoundVisualizer : public engine::Component {
 public:
  static constexpr int kBars = 16;
  static constexpr int kSpectrumBins = 1024;

  std::array<engine::GameObject*, kBars> bars{};
  const engine::Template* bar = nullptr;
  float colorMultiplyer = 1;
  float s = 1;
  float v = 1;

  void Visulization();
  static engine::Color HSVtoRGB(float hue, float saturation, float value, float alpha);

  void OnStart() override;
  void OnFrame() override { Visulization(); }

 private:
  // Reused every frame so the read allocates nothing.
  std::array<float, kSpectrumBins> spectrum_{};
};

}  // namespace game
