#pragma once
// The stretched copies a texture keeps (see ScaledCopy): a few, made only for a key asked for
// twice in a row, so a layer drawn at one size frame after frame gets one and a sprite whose
// size keeps changing does not.
#include <deque>
#include <memory>
#include <optional>

#include "engine/render/scaled_copy.h"

namespace engine {

class ScaledCopies {
 public:
  static constexpr std::size_t kKept = 2;

  // The copy made under `key`, or null; shared, so a dropped copy lives on while it is drawn.
  std::shared_ptr<ScaledCopy> Find(const ScaledCopy::Key& key) const;
  // After a miss: true when the previous miss had the same key, so a copy is worth making.
  bool MissedAgain(const ScaledCopy::Key& key);
  // Keeps `copy`, dropping the oldest beyond kKept.
  std::shared_ptr<ScaledCopy> Keep(ScaledCopy copy);

 private:
  std::deque<std::shared_ptr<ScaledCopy>> copies_;
  std::optional<ScaledCopy::Key> missed_;
};

}  // namespace engine
