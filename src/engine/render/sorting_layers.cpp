/*
 * Holds the layer names in a vector whose order is the drawing order, and looks them up by linear
 * search.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace engine {

SortingLayers::SortingLayers() : names_{kDefault} {}

void SortingLayers::Set(std::initializer_list<std::string_view> names) {
  names_.clear();
  for (std::string_view name : names) {
    // A repeated name keeps its first place.
    if (!Has(name)) names_.emplace_back(name);
  }
  if (!Has(kDefault)) names_.insert(names_.begin(), kDefault);
}

int SortingLayers::IndexOf(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  // This search succeeds because the constructor and Set both leave "Default" in the list.
  if (it == names_.end()) it = std::find(names_.begin(), names_.end(), kDefault);
  return static_cast<int>(it - names_.begin());
}

bool SortingLayers::Has(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

}  // namespace engine
