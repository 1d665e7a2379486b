// A two-second stall: every effect, emitter and item takes one huge step,
// and nothing may come out of it as NaN or infinity.
#include <cmath>

#include "effect/CEffect.h"
#include "effect/CItemBase.h"
#include "effect/PlaySceneFixture.h"
#include "enemy/CJikiShot.h"
#include "player/CJiki.h"

namespace {
// The player stands at y 100, so its centre is at about 133, above the item line at 160. Setting
// the power to its maximum is then enough to make items home.
struct LongFramePlay : PlaySceneFixture {
    void SetUp() override {
        PlaySceneFixture::SetUp();
        ClearLists();
        // Above the item line and away from where the emitters aim.
        PlacePlayer(330.0f, 100.0f);
    }

    // Fills the lists through the spawn operations, one call each. It clears nothing first, so a
    // second call adds to whatever is still alive.
    void SpawnEverything() {
        CShooting& p = Play();
        p.SpawnStageTitle(254, 111);
        p.SpawnMusicTitle(222, 400, 0);
        p.SpawnTextLabel(100, 100, 1);
        p.SpawnAfterImage(100, 100, 0, 0);
        p.SpawnBasePlatform(56, -116);
        p.SpawnBaseLight(200, 80, 150, -1);
        p.SpawnHitSpark(200, 200, 0);
        p.SpawnGrazeSpark(200, 200, 5);
        p.SpawnDamageBurst(220, 240);
        p.SpawnExplosion(200, 200, 1);
        p.SpawnWing(200, 150, 3.0f, 0.4f);
        p.SpawnBlueEye(200, 150, 80, 2.0f, 1);
        p.SpawnRing(200, 150);
        p.SpawnRingScaled(200, 150, 2.0f, 200);
        p.SpawnLightRing(200, 150, 0);
        p.SpawnChargeParticle(200, 150);
        p.SpawnChargeGlow(200, 150, 0);
        p.SpawnShotStream(200, 150, 200, 1.0f, 5, 0.05f, 10, 2, 0);
        p.SpawnShotVanish(200, 200);
        p.SpellDeclareEffect(200, 150);
        p.SpawnSnow();
        p.SpawnSnowAlpha(120);
        p.SpawnLeaf(1);
        p.SpawnFog();
        p.SpawnThickFog();
        p.SpawnCloud(3);
        p.SpawnResurrection(200, 150, 2.0f, 0.5f, 50.0f);
        p.SpawnResurrection2(200, 150, 1.0f, 0.5f, 50.0f);
        p.SpawnPuchi(200, 200, 7);
        p.SpawnPuchiRow(50, 50, 3);
        p.SpawnSerialPuchi(80, 60);
        p.SpawnCrossPuchi(200, 60, 0);
        p.CreatePowUp(100, 300);
        p.CreatePowUp2(120, 300);
        p.CreateLifeRecover(140, 300);
        p.CreateFullPow(160, 300);
        p.CreateBombGageUp(180, 300);
        p.CreateScoreUp(200, 300);
        p.CreateScoreUpS(220, 300);
    }

    // Walks the four effect lists, the items and the enemy shots, and counts what it visits.
    void ExpectEverythingFinite() {
        CShooting& p = Play();
        int checked = 0;
        auto effect = [&checked](CEffect* e) {
            EXPECT_TRUE(std::isfinite(e->x) && std::isfinite(e->y) && std::isfinite(e->timer));
            ++checked;
        };
        p.effects.ForEach(effect);
        p.backEffects.ForEach(effect);
        p.frontEffects.ForEach(effect);
        p.bulletEffects.ForEach(effect);
        p.items.ForEach([&checked](CItemBase* item) {
            EXPECT_TRUE(std::isfinite(item->x) && std::isfinite(item->y) &&
                        std::isfinite(item->riseSpeed));
            ++checked;
        });
        p.enemyShots.ForEach([&checked](CJikiShot* shot) {
            EXPECT_TRUE(std::isfinite(shot->x) && std::isfinite(shot->y));
            ++checked;
        });
        // Empty lists would pass the walks without testing anything, so at least one object must
        // have been seen.
        EXPECT_GT(checked, 0);
    }
};
}  // namespace

TEST_F(LongFramePlay, TwoSecondFramesJumpButNeverBreakTheNumbers) {
    SpawnEverything();
    for (int frame = 0; frame < 3; ++frame) {
        // One frame of 2000 ms, equal to 120 ordinary frames. The second and third rounds also
        // cover objects that the emitters made during the round before.
        Step(1, 2000.0);
        ExpectEverythingFinite();
    }
    // At full power above the item line the remaining items home across a whole stall.
    Play().player->power = CJiki::kMaxPower;
    // The power is raised before this call, so the new items meet the homing condition in their
    // first long frame. At 500 px/s such a frame is worth 1000 px, far more than the distance to
    // the player.
    SpawnEverything();
    Step(1, 2000.0);
    ExpectEverythingFinite();
    // Everything still ends at the ordinary pace.
    Step(600);
    // By now 600 ordinary frames, or ten seconds, have passed. The check still needs at least one
    // living object, and as the two lists below must be empty, it has to be in the back or front
    // effects, the items or the enemy shots.
    ExpectEverythingFinite();
    EXPECT_TRUE(Play().effects.Empty());
    EXPECT_TRUE(Play().bulletEffects.Empty());
}
