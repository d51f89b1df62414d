#pragma once
// The static service calls the run controller makes at game over.

namespace game {

class MyExtensions {
 public:
  static void SendScore(int score);
  static void SendAward(int id);
};

}  // namespace game
