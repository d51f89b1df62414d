#pragma once
// The world's colours in one place, so cave, hazards, pick-ups and effects match: cool dusky
// rock and sky, warm reds and oranges for whatever kills, bright candy hues for what helps.
#include "engine/core/color.h"

namespace game {

struct WorldPalette {
  using Color = engine::Color;

  // Rock, from the shadow in its cracks to the lit rims of its bumps.
  static constexpr Color kRockDeep{0.05f, 0.045f, 0.09f};
  static constexpr Color kRock{0.12f, 0.105f, 0.19f};
  static constexpr Color kRockLight{0.24f, 0.21f, 0.34f};
  static constexpr Color kRockRim{0.42f, 0.38f, 0.58f};

  // The sky behind the cave drifts between these.
  static constexpr Color kSkyTeal{0.16f, 0.4f, 0.5f};
  static constexpr Color kSkyIndigo{0.26f, 0.27f, 0.55f};
  static constexpr Color kSkyPlum{0.38f, 0.24f, 0.44f};
  static constexpr Color kSkyDusk{0.2f, 0.34f, 0.58f};
  // Silhouettes darken the sky more the nearer they stand.
  static constexpr Color kFarShade{0.04f, 0.03f, 0.1f, 0.3f};
  static constexpr Color kNearShade{0.03f, 0.02f, 0.07f, 0.55f};
  static constexpr Color kFirefly{0.85f, 0.95f, 1, 0.5f};

  // Metal of turrets, spikes and bolts.
  static constexpr Color kSteelDark{0.16f, 0.17f, 0.24f};
  static constexpr Color kSteel{0.42f, 0.45f, 0.56f};
  static constexpr Color kSteelLight{0.72f, 0.76f, 0.86f};
  static constexpr Color kBone{0.86f, 0.84f, 0.9f};
  static constexpr Color kBoneShade{0.52f, 0.5f, 0.62f};
  static constexpr Color kOutline{0.04f, 0.03f, 0.07f};

  // Danger.
  static constexpr Color kDanger{0.9f, 0.16f, 0.25f};
  static constexpr Color kDangerDark{0.45f, 0.04f, 0.12f};
  static constexpr Color kDangerLight{1, 0.55f, 0.55f};
  static constexpr Color kLaser{1, 0.2f, 0.35f};
  static constexpr Color kLaserCore{1, 0.9f, 0.92f};
  static constexpr Color kWarning{1, 0.68f, 0.1f};
  static constexpr Color kWarningDark{0.55f, 0.25f, 0.02f};
  static constexpr Color kToxic{0.55f, 0.9f, 0.2f};
  static constexpr Color kToxicDark{0.18f, 0.42f, 0.06f};
  static constexpr Color kVoid{0.02f, 0, 0.06f};
  static constexpr Color kVoidGlow{0.85f, 0.3f, 0.9f};
  static constexpr Color kVoidRim{0.95f, 0.75f, 1};
  static constexpr Color kCrystal{0.35f, 0.85f, 1};
  static constexpr Color kCrystalLight{0.85f, 1, 1};

  // Particles and pick-ups.
  static constexpr Color kGold{1, 0.82f, 0.25f};
  static constexpr Color kMint{0.35f, 1, 0.7f};
  static constexpr Color kPink{1, 0.45f, 0.8f};
  static constexpr Color kMagnet{0.95f, 0.25f, 0.3f};
  static constexpr Color kShield{0.25f, 0.6f, 1};
  static constexpr Color kFreeze{0.45f, 0.9f, 1};
  static constexpr Color kSong{0.7f, 0.4f, 1};
  static constexpr Color kSkin{1, 0.75f, 0.2f};
  static constexpr Color kWhite{1, 1, 1};
};

}  // namespace game
