/*
 * Replaces both steps that follow the closing. MoveClosed does not call MoveCentre, and that is
 * what pins the orbit to one spot.
 */
#include "enemy/bullets/CEnemyRotShot4.h"

#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kSpinOutAngularSpeed = 4;
constexpr int kSpinOutRadialSpeed = 250;
}  // namespace

void CEnemyRotShot4::OnClosed() {
    owner->PlaySe(se::EnemyShot2);
    // Replaces the old sign as well, so the spheres all spin out the same way.
    angularSpeed = kSpinOutAngularSpeed;
    radialSpeed = kSpinOutRadialSpeed;
}

void CEnemyRotShot4::MoveClosed(float frameDelta) {
    Turn(frameDelta);
    radius += static_cast<float>(radialSpeed) * frameDelta;
    PlaceOnCircle();
}
