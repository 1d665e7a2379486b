/*
 * Steers at a single enemy handed over at construction, aiming afresh each frame before moving
 * along the angle. Once the target is lost the shot never looks for another and flies straight on.
 * It also has its own bounds for removal.
 */
#include "player/shots/CGuidedShot.h"

#include <cmath>

namespace {
constexpr int kCell = 32;
constexpr float kRemovalLeft = 40.0f;
constexpr float kRemovalTop = 31.0f;
constexpr float kRemovalRight = 408.0f;
constexpr float kRemovalBottom = 450.0f;
}  // namespace

CGuidedShot::CGuidedShot(CShooting* scene, int imageHandle, int centreX, int centreY, HitRect box,
                         float heading, CEnemy* chased)
    : CStraightShot(scene, imageHandle, kCell, kCell, centreX, centreY, box, heading,
                    shotlook::kFront),
      target(chased) {}

void CGuidedShot::Move(float frameDelta) {
    const CEnemy* chased = target.Get();
    if (chased != nullptr && (chased->life <= 0 || chased->invincible)) {
        // Dropping the target is final: an enemy that is invincible for just one frame is not
        // chased again by this shot.
        target.Reset();
        chased = nullptr;
    }
    if (chased != nullptr) {
        const int dx = static_cast<int>(chased->x + static_cast<float>(chased->frameWidth / 2) -
                                        static_cast<float>(static_cast<int>(x)));
        const int dy = static_cast<int>(chased->y + static_cast<float>(chased->frameHeight / 2) -
                                        static_cast<float>(static_cast<int>(y)));
        // Right on the centre the heading is kept.
        if (dx != 0 || dy != 0) {
            // With both differences zero, atan2 would give 0 and swing the shot to the right.
            angle = std::atan2(static_cast<float>(dy), static_cast<float>(dx));
        }
    }
    MoveStraight(angle, frameDelta);
}

bool CGuidedShot::CheckOut() {
    // dead is only ever set here, so a shot already marked dead still reports true.
    if (OutsideBox(kRemovalLeft, kRemovalTop, kRemovalRight, kRemovalBottom)) {
        dead = true;
    }
    return dead;
}
