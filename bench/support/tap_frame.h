#pragma once
// One 60 Hz frame of a scene, with a tap (a press and release of the pointer) when asked.
namespace engine {
class Scene;
}

namespace bench_support {

void TapFrame(engine::Scene& scene, bool tap);

}  // namespace bench_support
