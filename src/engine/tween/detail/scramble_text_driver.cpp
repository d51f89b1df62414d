/*
 * Rebuilds the shown string on each Apply from the revealed start of the text plus random digits,
 * so its length never changes while the text appears.
 */
#include "engine/tween/detail/scramble_text_driver.h"

#include <algorithm>
#include <utility>

namespace engine {

ScrambleTextDriver::ScrambleTextDriver(std::function<void(const std::string&)> set,
                                       std::string text, Random& random)
    : set_(std::move(set)), text_(std::move(text)), random_(random) {
  shown_.reserve(text_.size());
}

void ScrambleTextDriver::Apply(float eased, bool /*snapping*/) {
  // Ten characters at 0.37 reveal three. The lower bound keeps a negative fraction from being
  // converted to an unsigned count, and the upper one holds an overshoot to the whole text.
  std::size_t revealed =
      std::min(text_.size(), static_cast<std::size_t>(std::max(0.0f, eased) * text_.size()));
  shown_.assign(text_, 0, revealed);
  for (std::size_t i = revealed; i < text_.size(); ++i) {
    shown_.push_back(static_cast<char>('0' + random_.Range(0, 10)));
  }
  set_(shown_);
}

}  // namespace engine
