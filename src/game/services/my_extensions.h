#pragma once
// Static service calls: the score and award the run controller sends at game over, links
// opened with the platform's link opener, and a list shuffle.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace game {

class MyExtensions {
 public:
  static void SendScore(int score);
  static void SendAward(int id);
  static void SendShare(int /*score*/) {}
  // Through the engine's link opener: web, mail and store links only; anything else is
  // refused with one line on stderr and nothing opens.
  static void NavigateToUrl(std::string_view url);

  // Draws from the game's one seeded generator, so a shuffle replays with the run.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    engine::Random& random = SceneRandom();
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = random.Range(0, n);
      --n;
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
  }

 private:
  static engine::Random& SceneRandom();
};

}  // namespace game
