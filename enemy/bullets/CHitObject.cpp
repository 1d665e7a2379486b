/*
 * Adds up its own age and marks itself dead once past its lifetime, without changing its position
 * here.
 */
#include "enemy/bullets/CHitObject.h"

namespace {
constexpr int kDamage = 2;
}  // namespace

CHitObject::CHitObject(CShooting* sceneOwner, int left, int top)
    : CEnemyBullet(sceneOwner, Look::HitObject, 0, left, top, 0.0f) {
    damage = kDamage;
}

void CHitObject::Move(float frameDelta) {
    timer += frameDelta;
    if (timer > kLifetime) {
        dead = true;
    }
    CheckOut();
}
