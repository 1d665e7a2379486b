/*
 * Comes down, fires, rests and sinks on, with the firing left to the virtual Fire. Each Fire must
 * call CountShot after a shot, since only that leads to Resting. The two kinds differ just in how
 * Fire paces and aims.
 */
#include "enemy/kinds/CEnemyEX9.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kStopLine = 100.0f;
constexpr float kShotTick = 0.05f;
constexpr int kLastShot = 5;
constexpr float kRestTime = 1.0f;
constexpr int kLeaveSpeed = 100;
constexpr int kStraightBaseSpeed = 80;
constexpr int kStraightSpeedStep = 60;
constexpr int kScatterBaseSpeed = 130;
constexpr int kScatterSpeedSpread = 50;
constexpr int kScatterDegrees = 30;
}  // namespace

void CEnemyEX9::Update(float frameDelta) {
    if (phase == Entering) {
        y += static_cast<float>(speed) * frameDelta;
        if (y > kStopLine) {
            phase = Firing;
            shotCount = 0;
        }
    } else if (phase == Firing) {
        Fire(frameDelta);
    } else if (phase == Resting) {
        if (Every(timerA, kRestTime, frameDelta)) {
            speed = kLeaveSpeed;
            phase = Leaving;
        }
    } else {
        y += static_cast<float>(speed) * frameDelta;
    }
    Animate(frameDelta);
}

void CEnemyEX9::Fire(float frameDelta) {
    if (!Every(timerA, kShotTick, frameDelta)) {
        return;
    }
    // Speeds climb from 80 to 80 + 60 * 5 = 380. shotCount is read before CountShot raises it, so
    // the first shot uses 0.
    owner->CreateMiddleShot(CentreX(), CentreY(),
                            kStraightBaseSpeed + kStraightSpeedStep * shotCount, angles::kHalfPi,
                            bulletcolour::Magenta);
    owner->PlaySe(se::EnemyShot2);
    CountShot();
}

void CEnemyEX9::CountShot() {
    ++shotCount;
    // The sixth shot makes 6 > 5 and ends the firing.
    if (shotCount > kLastShot) {
        phase = Resting;
    }
}

// No timer is polled here, so the frame rate sets the pace: six shots take 0.1 s at 60 frames a
// second.
void CEnemyEX10::Fire(float frameDelta) {
    const int r1 = owner->Random();
    const int r2 = owner->Random();
    owner->CreateChipShot(
        CentreX(), CentreY(), kScatterBaseSpeed + r1 % kScatterSpeedSpread,
        angles::kHalfPi + static_cast<float>(r2 % kScatterDegrees) * angles::kDegree,
        chipcolour::Magenta);
    owner->PlaySe(se::EnemyShot2);
    CountShot();
}
