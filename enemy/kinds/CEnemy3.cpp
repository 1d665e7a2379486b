/*
 * Runs a one-way fade script: alpha rises to 255, a single volley goes out on the next frame, then
 * alpha falls to 0 and IsGone reports the end. Reaching full alpha is also what clears invincible.
 */
#include "enemy/kinds/CEnemy3.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kFadeRate = 300.0f;
constexpr int kOpaque = 255;
constexpr int kFanHalf = 2;
constexpr float kFanStep = 0.5235988f;
constexpr int kFanSpeed = 300;
constexpr int kLineSpeed = 200;
constexpr int kLineSpeedStep = 70;
}  // namespace

void CEnemy3::Update(float frameDelta) {
    if (phase == FadingIn) {
        // alpha is an integer, so the fraction is lost each frame: at 0.016 s the 4.8 step raises
        // it by 4 here but lowers it by 5 when fading out.
        alpha = static_cast<int>(static_cast<float>(alpha) + kFadeRate * frameDelta);
        if (alpha >= kOpaque) {
            alpha = kOpaque;
            invincible = false;
            phase = Firing;
        }
    } else if (phase == Firing) {
        // Away from its side: to the left for side +1, to the right for side -1.
        const float heading = static_cast<float>(side + 1) * angles::kHalfPi;
        if (fan == 1) {
            // Five bullets 30 degrees apart reach 60 degrees to either side of the heading.
            for (int i = -kFanHalf; i <= kFanHalf; ++i) {
                owner->CreateMiddleShot(CentreX(), CentreY(), kFanSpeed,
                                        heading + static_cast<float>(i) * kFanStep,
                                        bulletcolour::Green);
            }
        } else {
            // patternRow 2 sends three bullets in line at speeds 200, 130 and 60.
            for (int i = 0; i <= patternRow; ++i) {
                owner->CreateEnemyShot(CentreX(), CentreY(), kLineSpeed - kLineSpeedStep * i,
                                       heading, bulletcolour::Green);
            }
        }
        owner->PlaySe(se::EnemyShot);
        phase = FadingOut;
    } else if (phase == FadingOut) {
        alpha = static_cast<int>(static_cast<float>(alpha) - kFadeRate * frameDelta);
        if (alpha < 0) {
            alpha = 0;
            phase = Faded;
        }
    }
    Animate(frameDelta);
}

bool CEnemy3::IsGone() {
    return phase >= Faded || CEnemyKind::IsGone();
}
