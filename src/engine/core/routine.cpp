#include "engine/core/routine.h"

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace engine {

void* Routine::promise_type::TakeFrame(std::size_t size, const Component& self) {
  // A component not yet on an object has no scene to keep its frames.
  return BlockRecycler::Take(self.owner_ ? &self.scene().blocks() : nullptr, size);
}

}  // namespace engine
