#pragma once
// Named drawing parameters of one renderer: floats ("RepeatX", "RepeatY"), colours ("_Color"),
// vectors, a main texture and its scale. Every renderer owns its own copy.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/texture.h"
#include "engine/render/vec4.h"

namespace engine {

class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kRepeatX = "RepeatX";
  static constexpr const char* kRepeatY = "RepeatY";

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0) const;
  bool HasFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  // White when unset, so an untouched material leaves colours alone.
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  Vec4 GetVector(std::string_view name) const;

  // The "_Color" parameter.
  Color color() const { return GetColor(kColor); }
  void setColor(Color value) { SetColor(kColor, value); }

  const std::shared_ptr<Texture>& mainTexture() const { return main_texture_; }
  void setMainTexture(std::shared_ptr<Texture> texture) { main_texture_ = std::move(texture); }
  Vec2 mainTextureScale() const { return main_texture_scale_; }
  void setMainTextureScale(Vec2 scale) { main_texture_scale_ = scale; }

  // How many times the texture repeats across the drawn shape: "RepeatX"/"RepeatY" (1 when
  // unset) times the main texture scale.
  Vec2 TextureRepeat() const;

 private:
  std::map<std::string, float, std::less<>> floats_;
  // "_Color" is set on nearly every renderer: kept apart, so setting it allocates nothing.
  std::optional<Color> main_color_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::shared_ptr<Texture> main_texture_;
  Vec2 main_texture_scale_{1, 1};
};

}  // namespace engine
