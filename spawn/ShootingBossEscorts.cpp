// The escorts bosses bring in: ordinary members of the enemy list that the
// boss never frees; they leave when it clears the field.
#include "boss/extra1/CBossCF1Enemy.h"
#include "boss/extra1/CBossCF3Enemy.h"
#include "boss/extra2/CGattaiEnemy.h"
#include "boss/extra2/CReflectShotCreateEnemy.h"
#include "boss/extra2/CThickLaserEnemy.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kCF1EscortImage = 30;
constexpr int kCF3EscortImage = 22;
constexpr int kCF3EscortPairs = 7;
constexpr int kCF3SoundingPair = 1;
constexpr int kGattaiImage = 33;
constexpr int kThickLaserBullet = 49;
}  // namespace

void CShooting::SpawnBossCF1Enemy(int x, int y, int direction, int startState, int index) {
    enemies.Append(
        new CBossCF1Enemy(this, images->Get(kCF1EscortImage), x, y, direction, startState, index));
}

void CShooting::SpawnBossCF3Escorts(int x, int y) {
    const int sheet = images->Get(kCF3EscortImage);
    for (int i = 0; i < kCF3EscortPairs; ++i) {
        const int flightSpeed = 100 + 20 * i;
        const CBossCF3Enemy::Post left{90, 81 + 60 * i, 0.0f, 0.06f, angles::kPi / 8.0f};
        const CBossCF3Enemy::Post right{358, 111 + 60 * i, angles::kPi, 0.08f, angles::kPi / 6.0f};
        enemies.Append(
            new CBossCF3Enemy(this, sheet, x, y, flightSpeed, left, i == kCF3SoundingPair));
        enemies.Append(new CBossCF3Enemy(this, sheet, x, y, flightSpeed, right, false));
    }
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
