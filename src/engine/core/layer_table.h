#pragma once
// Named layers (0 to 31) that objects stand on; the scene names them, physics filters by them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
 public:
  static constexpr int kCount = 32;

  LayerTable();
  // Gives the name a layer (the next free one) and returns it; an existing name returns its layer.
  int Add(std::string_view name);
  // -1 for a name that has no layer.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const;
  // A bit mask of the named layers; unknown names add nothing.
  std::uint32_t Mask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
