#include "engine/audio/track/track_library.h"

namespace engine {

// A page has no music folder of the player's: the browser build lists no tracks.
TrackLibrary::TrackLibrary(const LibraryOptions&) {}

}  // namespace engine
