/*
 * Runs the frame shared by the sub-bosses: the class's own Step, then the animation if its Look
 * asks for it, then the circle. Draw reads the same Look for the cell and its offset. The
 * destructor looks through the enemy list and ends the stage script's wait when no other sub-boss
 * is left on the field.
 */
#include "enemy/subbosses/CEnemySubBoss.h"

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/stage/CShotText.h"

namespace {
constexpr float kCircleTurnRate = 3.0f;
constexpr float kCircleScale = 0.8f;
}  // namespace

CEnemySubBoss::~CEnemySubBoss() {
    // The scene may be tearing down: the script can already be gone.
    if (owner->stageScript && !AnotherSubBossLives()) {
        owner->stageScript->StopWait();
    }
}

bool CEnemySubBoss::AnotherSubBossLives() const {
    for (const CEnemy* enemy = owner->enemies.Head(); enemy != nullptr; enemy = enemy->next) {
        // One already marked for removal does not count, so two killed in the same frame cannot
        // hold up the wait for each other.
        if (enemy != this && !enemy->removalPending &&
            dynamic_cast<const CEnemySubBoss*>(enemy) != nullptr) {
            return true;
        }
    }
    return false;
}

void CEnemySubBoss::CreateCircle(int circleImage) {
    magicCircle = std::make_unique<CBossMgCir>(owner, circleImage, static_cast<float>(CentreX()),
                                               static_cast<float>(CentreY()), kCircleTurnRate,
                                               kCircleScale, CBossMgCir::GrowingIn);
}

void CEnemySubBoss::Update(float frameDelta) {
    Step(frameDelta);
    const Look look = Appearance();
    if (look.animatesAfterStep) {
        Animate(frameDelta);
    }
    // Comes after Step, so that the circle is placed by this frame's position and does not trail
    // one frame behind.
    if (magicCircle) {
        magicCircle->Follow(frameDelta, look.circleOnMuzzle ? MuzzleX() : CentreX(),
                            look.circleOnMuzzle ? MuzzleY() : CentreY());
    }
}

void CEnemySubBoss::Draw() {
    const Look look = Appearance();
    SetBlendMode(BlendMode::Alpha, alpha);
    if (magicCircle && ShowsCircle()) {
        magicCircle->Draw();
    }
    DrawFlashingCell(look.columnFromFrameX ? frameX : animFrame, frameY,
                     static_cast<int>(x) + look.drawX, static_cast<int>(y) + look.drawY);
    SetBlendMode(BlendMode::None, 100);
}

bool CEnemySubBoss::DescendPast(float line, float frameDelta) {
    y += static_cast<float>(speed) * frameDelta;
    // y is not set back to the line, so a long frame can leave it somewhat below.
    return y > line;
}

float CEnemySubBoss::AimFrom(int px, int py) const {
    return owner->AngleToPlayer(static_cast<float>(px), static_cast<float>(py));
}
