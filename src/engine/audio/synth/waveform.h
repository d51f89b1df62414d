/*
 * Names the wave shapes an oscillator can make, noise included.
 */
#pragma once

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

}  // namespace engine
