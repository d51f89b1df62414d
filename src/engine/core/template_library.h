#pragma once
// The scene's templates, by name. Addresses stay valid for the library's life.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/template.h"

namespace engine {

class TemplateLibrary {
 public:
  // A template added again under the same name replaces the recipe, keeping its address.
  const Template& Add(std::string name, std::function<void(GameObject&)> build);
  const Template* Find(std::string_view name) const;

 private:
  std::deque<Template> templates_;
};

}  // namespace engine
