/*
 * Steps its own angle and radii in place of those of CBossOption, whose inherited Draw still uses
 * the alpha set here.
 */
#include "boss/decoration/CBossOption2.h"

#include <cmath>

#include "play/Angles.h"

namespace {
constexpr float kPulse = 80.0f;
// The y axis lags the x axis by this much, which tilts the ellipse.
constexpr float kTiltLag = 0.3f;
}  // namespace

CBossOption2::CBossOption2(CShooting* sceneOwner, int sheet, float left, float top,
                           const Orbit& orbit)
    : CBossOption(sceneOwner, sheet, left, top, orbit),
      orbitAngle2(orbit.startAngle),
      angularSpeed2(orbit.angularSpeed),
      radiusX2(orbit.radiusX),
      radiusY2(orbit.radiusY) {}

void CBossOption2::Follow(float frameDelta, int cx, int cy) {
    // phaseOffset plays no part in this path, so lights that share an orbit are spaced by
    // startAngle alone.
    orbitAngle2 = angles::WrapTurnOnce(orbitAngle2 + frameDelta * angularSpeed2);
    alpha = static_cast<int>(static_cast<float>(baseAlpha2) + std::cos(orbitAngle2) * kPulse);
    x = static_cast<float>(cx) + std::sin(orbitAngle2) * static_cast<float>(radiusX2);
    // At angle 0 the light is level with the centre in x but already about 0.3 of radiusY2 below
    // it.
    y = static_cast<float>(cy) + std::sin(orbitAngle2 + kTiltLag) * static_cast<float>(radiusY2);
}
