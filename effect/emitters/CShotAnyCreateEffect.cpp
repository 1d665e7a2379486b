/*
 * Fires one bullet per interval, with `counter` serving both as the tally and as the number of
 * speed steps taken off. The public fields must be filled in before the first Update, because the
 * default count of 0 ends the stream there.
 */
#include "effect/emitters/CShotAnyCreateEffect.h"

#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kAlpha = 100;
}  // namespace

CShotAnyCreateEffect::CShotAnyCreateEffect(CShooting* sceneOwner, float cx, float cy)
    : CEffect(sceneOwner, -1, kCell, kCell, cx, cy) {
    alpha = kAlpha;
}

void CShotAnyCreateEffect::Update(float frameDelta) {
    if (counter < shotCount && TimerPassed(frameDelta, interval, true)) {
        // A shotSpeed of 200 and a speedStep of 20 give 200, 180, 160.
        owner->CreateEnemyShot(static_cast<int>(x), static_cast<int>(y),
                               shotSpeed - counter * speedStep, shotAngle, colour);
        owner->PlaySe(se::EnemyShot2);
        ++counter;
    }
    // A count of 0 or less ends at once instead of streaming for ever.
    if (counter >= shotCount) {
        alive = 0;
    }
}
