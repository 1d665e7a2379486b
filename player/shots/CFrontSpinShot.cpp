/*
 * Climbs by speed while x swings 20 pixels either side of the start column, about four times a
 * second.
 */
#include "player/shots/CFrontSpinShot.h"

#include <cmath>

#include "play/Angles.h"

namespace {
constexpr int kCell = 32;
constexpr float kPhaseRate = 25.0f;
constexpr float kWeave = 20.0f;
}  // namespace

CFrontSpinShot::CFrontSpinShot(CShooting* scene, int imageHandle, int centreX, int centreY,
                               HitRect box)
    : CStraightShot(scene, imageHandle, kCell, kCell, centreX, centreY, box, angles::kUp,
                    shotlook::kSpin),
      baseX(centreX),
      baseY(centreY) {}

void CFrontSpinShot::Move(float frameDelta) {
    phase = angles::WrapTurnOnce(phase + kPhaseRate * frameDelta);
    // Worked out from the fixed baseX rather than added to x, so rounding cannot make the column
    // drift.
    x = static_cast<float>(baseX) + kWeave * std::cos(phase);
    y -= static_cast<float>(speed) * frameDelta;
    CheckOut();
}
