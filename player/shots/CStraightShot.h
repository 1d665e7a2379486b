// A player shot flying along `angle`. The kinds that only fly straight
// differ in how they are drawn, so that is data (ShotLook); the kinds that
// steer derive from this class. The straight kinds are this class with a look:
//   CFrontSqShot and CFrontWideShot (shotlook::kFront), CFrontSqShot2
//   (shotlook::kFrontAdditive), CMiniLaserShot (shotlook::kMiniLaser),
//   CNeedleShot (shotlook::kNeedle).
#pragma once

#include "enemy/CJikiShot.h"
#include "platform/Platform.h"
#include "play/Angles.h"

// How a player shot is drawn.
struct ShotLook {
    BlendMode blendMode;
    // Turned about the cell centre as a pivot, or as a whole image about its centre.
    bool aboutPivot;
    double scale;
    // The sprite turns with the heading (plus `headingOffset`), or is drawn unturned.
    bool turnsWithHeading;
    float headingOffset;
};

namespace shotlook {
// Main shots, wide, missile and guided shots: alpha, pointing along the heading.
constexpr ShotLook kFront = {BlendMode::Alpha, true, 1.0, true, angles::kHalfPi};
constexpr ShotLook kFrontAdditive = {BlendMode::Add, false, 1.0, true, angles::kHalfPi};
constexpr ShotLook kSpin = {BlendMode::Add, false, 1.0, false, 0.0f};
constexpr ShotLook kCurve = {BlendMode::Alpha, false, 1.0, false, 0.0f};
constexpr ShotLook kMiniLaser = {BlendMode::Add, true, 0.6, true, angles::kHalfPi};
// The needle image already points right.
constexpr ShotLook kNeedle = {BlendMode::Add, false, 1.0, true, 0.0f};
}  // namespace shotlook

class CStraightShot : public CJikiShot {
  public:
    CStraightShot(CShooting* owner, int image, int width, int height, int x, int y, HitRect hitRect,
                  float heading, const ShotLook& look);

    void Move(float frameDelta) override;
    void Draw() override;

    float angle;

  private:
    const ShotLook* look;
};
