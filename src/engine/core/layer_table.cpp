/*
 * Maps names to layer indices by linear search, an empty entry marking a free slot. Add returns -1
 * once all 32 are taken.
 */
#include "engine/core/layer_table.h"

namespace engine {

LayerTable::LayerTable() {
  names_[0] = "Default";
}

int LayerTable::Add(std::string_view name) {
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  for (int i = 0; i < kCount; ++i) {
    if (names_[i].empty()) {
      names_[i] = std::string(name);
      return i;
    }
  }
  return -1;
}

int LayerTable::NameToLayer(std::string_view name) const {
  for (int i = 0; i < kCount; ++i) {
    // Without the empty check, looking up an empty name would match the first free slot.
    if (!names_[i].empty() && names_[i] == name) return i;
  }
  return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < kCount ? names_[layer] : none;
}

std::uint32_t LayerTable::Mask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (auto name : names) {
    // Layers 0 and 3 give 1 | 8 = 9.
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
