#pragma once
// The named sorting layers in drawing order, set by the scene. "Default" always exists; a name
// that is not listed draws on "Default".
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr const char* kDefault = "Default";

  SortingLayers();
  // Back to front; "Default" goes first when the list leaves it out.
  void Set(std::initializer_list<std::string_view> names);
  // Position in the drawing order (0 is drawn first).
  int IndexOf(std::string_view name) const;
  bool Has(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
