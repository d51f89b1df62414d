#pragma once
// Ready-made inactive copies of the cave's piece templates, filed by template name and reused
// first-in, first-out. The last idle copy of a type stays as the master that further copies
// are made from.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/recycling_allocator.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "engine/core/template.h"

namespace game {

class ObjectPool : public engine::Component {
 public:
  static ObjectPool* instance();

  std::vector<const engine::Template*> objectPrefabs;
  // The queues' pieces live in the scene's blocks: a queue moving along reuses the pieces it left.
  using Idle = std::deque<engine::GameObject*, engine::RecyclingAllocator<engine::GameObject*>>;
  std::map<std::string, Idle, std::less<>> pooledObjects;
  std::vector<int> amountToBuffer;
  int defaultBufferAmount = 3;

  // An active copy named `objectType` at the top level, or null for a name the pool does not know.
  engine::GameObject* GetObjectForType(std::string_view objectType);
  // False, leaving `obj` untouched, when no template bears its name.
  bool PoolObject(engine::GameObject& obj);

  void OnStart() override;

 private:
  static engine::StaticValue<engine::Ref<ObjectPool>> _instance;
};

}  // namespace game
