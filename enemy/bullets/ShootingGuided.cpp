// Creation of the bullets that home on the ship.
#include "enemy/bullets/CEnemyGuidedShot.h"
#include "enemy/bullets/CEnemyGuidedShot2.h"
#include "play/CShooting.h"

void CShooting::CreateGuidedBullet(int x, int y, int accel, float angle, int colour) {
    enemyShots.Append(new CEnemyGuidedShot(this, x, y, accel, angle, colour));
}

void CShooting::CreateGuidedBullet2(int x, int y, int accel, float angle, int colour) {
    enemyShots.Append(new CEnemyGuidedShot2(this, x, y, accel, angle, colour));
}
