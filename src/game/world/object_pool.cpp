#include "game/world/object_pool.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_lookup.h"
#include "engine/core/scene.h"

namespace game {

engine::StaticValue<engine::Ref<ObjectPool>> ObjectPool::_instance{nullptr};

ObjectPool* ObjectPool::instance() {
  return engine::FindInstance(_instance);
}

// A second template of the same name replaces the first one's list; those copies stay idle.
void ObjectPool::OnStart() {
  pooledObjects.clear();
  for (std::size_t i = 0; i < objectPrefabs.size(); ++i) {
    const engine::Template& prefab = *objectPrefabs[i];
    Idle& idle = pooledObjects.try_emplace(prefab.name, Idle::allocator_type(scene().blocks()))
                     .first->second;
    idle.clear();
    int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
    for (int n = 0; n < amount; ++n) {
      engine::GameObject& copy = scene().Instantiate(prefab);
      copy.setName(prefab.name);
      PoolObject(copy);
    }
  }
}

// The last idle copy of a type stays as the master: requests then get fresh copies of it.
engine::GameObject* ObjectPool::GetObjectForType(std::string_view objectType) {
  auto it = pooledObjects.find(objectType);
  if (it == pooledObjects.end() || it->second.empty()) return nullptr;
  Idle& idle = it->second;
  engine::GameObject* first = idle.front();
  if (idle.size() >= 2) {
    idle.pop_front();
    first->transform().SetParent(nullptr, true);
    first->SetActive(true);
    return first;
  }
  engine::GameObject& copy = scene().Instantiate(*first);
  copy.setName(first->name());
  copy.SetActive(true);
  return &copy;
}

bool ObjectPool::PoolObject(engine::GameObject& obj) {
  auto it = pooledObjects.find(obj.name());
  if (it == pooledObjects.end()) return false;
  obj.SetActive(false);
  obj.transform().SetParent(&transform(), true);
  it->second.push_back(&obj);
  return true;
}

}  // namespace game
