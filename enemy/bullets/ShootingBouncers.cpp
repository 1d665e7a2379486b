// Creation of the bullets that bounce off the walls. The chip kind waits for
// the boss's freeze signal, so it goes to `signalShots`.
#include "enemy/bullets/CEnemyChipReflectShot.h"
#include "enemy/bullets/CEnemyReflectBottomOnlyShot.h"
#include "enemy/bullets/CEnemyReflectShot.h"
#include "enemy/bullets/CEnemyStarReflectShot.h"
#include "play/CShooting.h"

void CShooting::CreateReflectShot(int x, int y, int speed, float angle, int bounces, int colour) {
    enemyShots.Append(new CEnemyReflectShot(this, x, y, speed, angle, bounces, colour));
}

void CShooting::CreateBottomReflectShot(int x, int y, int speed, float angle, int mode,
                                        int colour) {
    enemyShots.Append(new CEnemyReflectBottomOnlyShot(this, x, y, speed, angle, mode, colour));
}

void CShooting::CreateStarReflectShot(int x, int y, int speed, float angle, int colour) {
    enemyShots.Append(new CEnemyStarReflectShot(this, x, y, speed, angle, colour));
}

void CShooting::CreateChipReflectShot(int x, int y, int speed, float angle, int bounces,
                                      int colour) {
    signalShots.Append(new CEnemyChipReflectShot(this, x, y, speed, angle, bounces, colour));
}
