/*
 * Moves a light round an ellipse, taking position and alpha from the same angle, so its brightness
 * follows its place on the orbit.
 */
#include "boss/decoration/CBossOption.h"

#include <cmath>

#include "play/Angles.h"

namespace {
constexpr float kPulse = 80.0f;
}  // namespace

CBossOption::CBossOption(CShooting* sceneOwner, int sheet, float left, float top,
                         const Orbit& orbit)
    : CEffect(sceneOwner, sheet, kCell, kCell, left, top),
      orbitAngle(orbit.startAngle),
      phaseOffset(orbit.phaseOffset),
      scale(orbit.scale),
      angularSpeed(orbit.angularSpeed),
      radiusX(orbit.radiusX),
      radiusY(orbit.radiusY) {
    alpha = kBaseAlpha;
}

void CBossOption::Follow(float frameDelta, int cx, int cy) {
    orbitAngle = angles::WrapTurnOnce(orbitAngle + frameDelta * angularSpeed);
    const float theta = orbitAngle + phaseOffset;
    // At a base alpha of 150 the light is brightest, 230, at the lowest point of its orbit on
    // screen, where the sine is 1, and dimmest, 70, at the highest.
    alpha = static_cast<int>(static_cast<float>(baseAlpha) + std::sin(theta) * kPulse);
    x = static_cast<float>(cx) + std::cos(theta) * static_cast<float>(radiusX);
    y = static_cast<float>(cy) + std::sin(theta) * static_cast<float>(radiusY);
}

void CBossOption::Draw() {
    DrawRotatedImage(BlendMode::Add, alpha, scale, phaseOffset);
}
