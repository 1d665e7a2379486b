// Creation of the mines and the exploding bullets.
#include "enemy/bullets/CEnemyExplosionShot.h"
#include "enemy/bullets/CEnemyStopShot.h"
#include "play/CShooting.h"

// With speed 200 and speedStep 20, the volley's bullets 0, 1 and 2 fly at 200, 180 and 160.
void CShooting::CreateStopShot(int x, int y, int speed, int speedStep, float angle, float waitTime,
                               int mode, int colour) {
    enemyShots.Append(
        new CEnemyStopShot(this, x, y, speed, speedStep, angle, waitTime, mode, colour));
}

// The third argument is ignored, so its value makes no difference to the bullet.
void CShooting::CreateExplosionShot(int x, int y, int /*unused*/, int colour) {
    enemyShots.Append(new CEnemyExplosionShot(this, x, y, colour));
}
