/*
 * Moves an invincible escort to its post and lets it fire from there with a swinging aim. Update
 * carries it through flight, a wait, eleven straight shots and then an endless swing between two
 * limits, while Fire adds the current sweep to the post's base angle. The wait and the firing
 * share timerA, so it is cleared when each of them begins.
 */
#include "boss/extra1/CBossCF3Enemy.h"

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kCell = 45;
constexpr HitRect kBody{-17, -17, 17, 17};
constexpr int kLife = 500000;
constexpr int kAlpha = 200;
constexpr float kWait = 2.0f;
constexpr float kShotPeriod = 0.5f;
constexpr int kStraightShots = 11;
constexpr int kShotSpeed = 80;
constexpr float kGoneLeft = -130.0f;
constexpr float kGoneRight = 578.0f;
constexpr float kGoneTop = -139.0f;
constexpr float kGoneBottom = 680.0f;
}  // namespace

CBossCF3Enemy::CBossCF3Enemy(CShooting* sceneOwner, int sheet, int centreX, int centreY,
                             int flightSpeed, const Post& postOf, bool sounds)
    : CEnemy(sceneOwner, sheet, kCell, kCell, centreX, centreY, kBody, 0, 0, 0),
      post(postOf),
      sounding(sounds) {
    life = kLife;
    maxLife = kLife;
    killScore = 0;
    invincible = true;
    alpha = kAlpha;
    speed = flightSpeed;
}

void CBossCF3Enemy::Fire() {
    owner->CreateBrakeShotFrom(static_cast<int>(x), static_cast<int>(y), kShotSpeed, kShotSpeed,
                               post.baseAngle + sweep, 0, 0);
    if (sounding) {
        owner->PlaySe(se::EnemyShot2);
    }
}

void CBossCF3Enemy::Update(float frameDelta) {
    switch (state) {
        case Setting:
            SetTarget(post.x, post.y);
            state = Flying;
            break;
        case Flying:
            if (MoveToTarget(frameDelta)) {
                // Sets the centre exactly on the post, since Fire starts its shots from (x, y).
                x = static_cast<float>(post.x);
                y = static_cast<float>(post.y);
                timerA = 0.0f;
                state = Waiting;
            }
            break;
        case Waiting:
            timerA += frameDelta;
            if (timerA > kWait) {
                timerA = 0.0f;
                sweep = 0.0f;
                state = Firing;
            }
            break;
        default: {
            // The aim moves before the shot below, so a shot uses this update's angle. sweepRate
            // must be above 0 for the limits to be reached in turn: with a rate of 0.5 and a limit
            // of 1, the first swing takes 2 s and each later one about 4 s.
            if (state == SweepingOut) {
                sweep += post.sweepRate * frameDelta;
                if (sweep >= post.sweepLimit) {
                    state = SweepingBack;
                }
            } else if (state == SweepingBack) {
                sweep -= post.sweepRate * frameDelta;
                if (sweep <= -post.sweepLimit) {
                    state = SweepingOut;
                }
            }
            if (Every(timerA, kShotPeriod, frameDelta)) {
                Fire();
                // shots counts only while the state is Firing, so the swing starts after the
                // eleventh shot and the count then rests.
                if (state == Firing && ++shots == kStraightShots) {
                    state = SweepingOut;
                }
            }
            break;
        }
    }
}

void CBossCF3Enemy::Draw() {
    SetBlendMode(BlendMode::Add, alpha);
    DrawImageRotated(static_cast<int>(x), static_cast<int>(y), 1.0, 0.0, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

bool CBossCF3Enemy::IsGone() {
    return x < kGoneLeft || x > kGoneRight || y < kGoneTop || y > kGoneBottom;
}
