// The escorts bosses bring in: ordinary members of the enemy list that the
// boss never frees; they leave when it clears the field.
#include "boss/extra1/CBossCF1Enemy.h"
#include "boss/extra2/CGattaiEnemy.h"
#include "boss/extra2/CReflectShotCreateEnemy.h"
#include "boss/extra2/CThickLaserEnemy.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kCF1EscortImage = 30;
constexpr int kGattaiImage = 33;
constexpr int kThickLaserBullet = 49;
}  // namespace

void CShooting::SpawnBossCF1Enemy(int x, int y, int direction, int startState, int index) {
    enemies.Append(new CBossCF1Enemy(this, images->Get(kCF1EscortImage), x, y, direction,
                                     startState, index));
}

void CShooting::SpawnGattai(int x, int y, int speed, int formX, int formY, float hold) {
    enemies.Append(
        new CGattaiEnemy(this, images->Get(kGattaiImage), x, y, speed, formX, formY, hold));
}

void CShooting::SpawnReflectShotCreator(int x, int y, int speed, int direction, float period,
                                        int mode) {
    enemies.Append(new CReflectShotCreateEnemy(this, x, y, speed, direction, period, mode));
}

void CShooting::SpawnThickLaser(int x, int y) {
    enemies.Append(new CThickLaserEnemy(this, bulletImages->Get(kThickLaserBullet), x, y));
}
