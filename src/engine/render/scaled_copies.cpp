/*
 * Searches a short queue of stretched copies, oldest dropped first, and remembers the last missed
 * key.
 */
#include "engine/render/scaled_copies.h"

namespace engine {

std::shared_ptr<ScaledCopy> ScaledCopies::Find(const ScaledCopy::Key& key) const {
  for (const auto& copy : copies_) {
    if (copy->key() == key) return copy;
  }
  return nullptr;
}

// Misses on A, A give true the second time; in A, B, A the last does not.
bool ScaledCopies::MissedAgain(const ScaledCopy::Key& key) {
  bool again = missed_ == key;
  missed_ = key;
  return again;
}

std::shared_ptr<ScaledCopy> ScaledCopies::Keep(ScaledCopy copy) {
  if (copies_.size() >= kKept) copies_.pop_front();
  copies_.push_back(std::make_shared<ScaledCopy>(std::move(copy)));
  return copies_.back();
}

}  // namespace engine
