#include "engine/render/scaled_copies.h"

#include <algorithm>

namespace engine {

ScaledCopy* ScaledCopies::Find(const ScaledCopy::Key& key) {
  auto at = std::find_if(copies_.begin(), copies_.end(),
                         [&](const ScaledCopy& c) { return c.key() == key; });
  return at == copies_.end() ? nullptr : &*at;
}

bool ScaledCopies::MissedAgain(const ScaledCopy::Key& key) {
  bool again = missed_ == key;
  missed_ = key;
  return again;
}

ScaledCopy& ScaledCopies::Keep(ScaledCopy copy) {
  if (copies_.size() >= kKept) copies_.pop_front();
  copies_.push_back(std::move(copy));
  return copies_.back();
}

}  // namespace engine
