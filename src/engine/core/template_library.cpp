/*
 * Keeps recipes in a deque searched in order by exact name; appending to a deque leaves references
 * to its elements valid.
 */
#include "engine/core/template_library.h"

namespace engine {

const Template& TemplateLibrary::Add(std::string name, std::function<void(GameObject&)> build) {
  for (auto& t : templates_) {
    if (t.name == name) {
      // Only the recipe is swapped, so pointers handed out earlier see the new one.
      t.build = std::move(build);
      return t;
    }
  }
  return templates_.emplace_back(Template{std::move(name), std::move(build)});
}

const Template* TemplateLibrary::Find(std::string_view name) const {
  for (auto& t : templates_) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace engine
