#include "game/scene/beat_objects.h"

#include "game/audio/beat_detection.h"
#include "game/audio/sound_manager.h"

namespace game {

// A reload brings a second "SoundManager" object that removes itself; the kept one already
// carries its detector, so only an object without one gets a detector.
void BeatObjects::Build(engine::Scene& scene) {
  for (SoundManager* manager : scene.FindObjectsOfType<SoundManager>(true)) {
    engine::GameObject& object = manager->gameObject();
    if (object.GetComponent<BeatDetection>()) continue;
    object.AddComponent<BeatDetection>().beatMode = BeatDetection::beatmode::Both;
  }
}

}  // namespace game
