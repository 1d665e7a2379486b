/*
 * Plays an explosion in place as a chain of states driven by `scale` and `fade`. The ring
 * brightens and shrinks for about 0.5 s, Blast swaps it for the burst, and the burst swells, fades
 * and ends the bullet. `active` is set only from the end of Blasting to the end of Fading, roughly
 * 0.07 s. The burst states must keep higher numbers than the ring states, because Draw tells them
 * apart by order.
 */
#include "enemy/bullets/CEnemyExplosionShot.h"

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kBlastImage = 46;
constexpr float kStartScale = 0.6f;
constexpr float kFadeRate = 800.0f;
constexpr float kWarningFade = 150.0f;
constexpr float kBlastFade = 230.0f;
constexpr float kSmallest = 0.1f;
constexpr float kSwellRate = 5.0f;
constexpr float kHurtingScale = 0.9f;
constexpr float kGrowRate = 3.0f;
constexpr float kFullScale = 1.0f;
// Below this the blast is too faint to hurt.
constexpr float kHarmlessFade = 200.0f;
}  // namespace

CEnemyExplosionShot::CEnemyExplosionShot(CShooting* sceneOwner, int centreX, int centreY,
                                         int colour)
    : CEnemyBullet(sceneOwner, Look::Explosion, colour, centreX, centreY, 0.0f),
      burstImage(sceneOwner->bulletImages->Get(kBlastImage)),
      scale(kStartScale) {
    active = false;
    persistent = 1;
}

void CEnemyExplosionShot::Move(float frameDelta) {
    switch (state) {
        case Warning:
            fade += kFadeRate * frameDelta;
            if (fade > kWarningFade) {
                fade = kWarningFade;
                state = Shrinking;
            }
            // The ring shrinks while it brightens: the fade is full after about 0.19 s, the shrink
            // from 0.6 to 0.1 takes 0.5 s, both counted from the start.
            [[fallthrough]];
        case Shrinking:
            scale -= frameDelta;
            if (scale < kSmallest) {
                Blast();
            }
            break;
        case Blasting:
            scale += kSwellRate * frameDelta;
            if (scale >= kHurtingScale) {
                // From 0.1 the burst needs about 0.16 s to get here, and it is harmless until
                // then.
                active = true;
                state = Swelling;
            }
            break;
        case Swelling:
            scale += kGrowRate * frameDelta;
            if (scale >= kFullScale) {
                state = Fading;
            }
            break;
        case Fading:
            scale += frameDelta;
            fade -= kFadeRate * frameDelta;
            if (fade <= kHarmlessFade) {
                active = false;
                state = Vanishing;
            }
            break;
        case Vanishing:
            scale += frameDelta;
            fade -= kFadeRate * frameDelta;
            if (fade <= 0.0f) {
                // Kept from going negative, as Draw passes it on as the blend parameter.
                fade = 0.0f;
                dead = true;
            }
            break;
        default:
            break;
    }
    CheckOut();
}

void CEnemyExplosionShot::Blast() {
    // `scale` is left as it is, so the burst grows out of the small size the ring had shrunk to.
    state = Blasting;
    fade = kBlastFade;
    owner->PlaySe(se::EnemyShot2);
}

void CEnemyExplosionShot::Draw() {
    const bool blasting = state >= Blasting;
    SetBlendMode(blasting ? BlendMode::Add : BlendMode::Alpha, static_cast<int>(fade));
    DrawImageRotated(static_cast<int>(x), static_cast<int>(y), scale, 0.0,
                     blasting ? burstImage : image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}
