#pragma once
// A named recipe that builds an object tree: the root arrives named and empty, the recipe adds
// components, settings and children.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

}  // namespace engine
