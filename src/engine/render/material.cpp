/*
 * Stores drawing parameters by name, with a fallback for those never set, so reading one needs no
 * check and adds no entry. The main colour has its own slot, and each colour method has to test
 * for its name before turning to the map.
 */
#include "engine/render/material.h"

namespace engine {

namespace {
// Looks up by view first, so a std::string is built only when the name is new.
template <class Map, class Value>
void Put(Map& map, std::string_view name, Value value) {
  auto it = map.find(name);
  if (it == map.end()) {
    map.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}
}  // namespace

void Material::SetFloat(std::string_view name, float value) {
  Put(floats_, name, value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

bool Material::HasFloat(std::string_view name) const {
  return floats_.find(name) != floats_.end();
}

void Material::SetColor(std::string_view name, Color value) {
  if (name == kColor) {
    main_color_ = value;
  } else {
    Put(colors_, name, value);
  }
}

Color Material::GetColor(std::string_view name) const {
  if (name == kColor) return main_color_.value_or(Color::White());
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::White() : it->second;
}

bool Material::HasColor(std::string_view name) const {
  if (name == kColor) return main_color_.has_value();
  return colors_.find(name) != colors_.end();
}

void Material::SetVector(std::string_view name, Vec4 value) {
  Put(vectors_, name, value);
}

Vec4 Material::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vec4{} : it->second;
}

Vec2 Material::TextureRepeat() const {
  // An unset repeat must count as 1, since GetFloat's own default of 0 would wipe out the scale.
  // RepeatX 2 with scale 3 gives 6.
  return {GetFloat(kRepeatX, 1) * main_texture_scale_.x,
          GetFloat(kRepeatY, 1) * main_texture_scale_.y};
}

}  // namespace engine
