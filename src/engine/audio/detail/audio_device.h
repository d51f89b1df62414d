#pragma once
// Where the mix goes: the sound card in a window, or nowhere (but at an exact pace) headless.
namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Called once per frame with the frame's real (unscaled) duration.
  virtual void Advance(float realDeltaSeconds) = 0;
  virtual bool isNull() const = 0;
};

}  // namespace engine
