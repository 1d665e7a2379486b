// The stage-3 boss in the real play scene: brought in by the stage-3 floor
// with its platform, untouchable until both turret waves have fallen, hurting
// the player anywhere on the platform; and its turrets, which report their
// going exactly once, never outlive it and never call a boss that is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss/BossScene.h"
#include "boss/stage3/CBoss3.h"
#include "boss/stage3/CBoss3Enemy1.h"
#include "effect/CEffect.h"
#include "enemy/bullets/CEnemyChgMoveShot.h"
#include "enemy/bullets/CEnemyShot.h"
#include "player/CJiki.h"
#include "services/AudioState.h"

namespace bosstest {
namespace {

constexpr int kFullLife = 160000;

class Boss3 : public BossScene {
  protected:
    // Stage 3, whose script asks for its boss at once; by default the boss has nothing to say.
    CBoss3* Arrive(int mode, const std::string& dialogue = "") {
        WriteOpeningStages();
        WriteStageDialogues(dialogue);
        folder.WriteScrambled("TEXTDATA/CF_Stage3.dat", "Boss 3\n");
        EnterPlay({.mode = mode, .stage = 3, .deltaMs = kFrameMs});
        ParkPlayer();
        MakePlayerImmune();
        FramesUntil([this] { return Play().boss != nullptr; }, 3000);
        return dynamic_cast<CBoss3*>(Play().boss);
    }
    bool UntilPhase(CBoss3* boss, int phase, int limit = 3000) {
        FramesUntil([boss, phase] { return boss->phase == phase; }, limit);
        return boss->phase == phase;
    }
    std::vector<CBoss3Enemy1*> Turrets() {
        std::vector<CBoss3Enemy1*> turrets;
        Play().enemies.ForEach([&turrets](CEnemy* enemy) {
            if (auto* turret = dynamic_cast<CBoss3Enemy1*>(enemy)) {
                turrets.push_back(turret);
            }
        });
        return turrets;
    }
    // A shot on `enemy`'s centre that the next collision step lands.
    void ShootAt(const CEnemy& enemy, int damage) {
        Play().playerShots.Append(
            new ParkedShot(&Play(), enemy.CentreX(), enemy.CentreY(), damage));
    }
    void DestroyTurrets() {
        for (CBoss3Enemy1* turret : Turrets()) {
            ShootAt(*turret, turret->life);
        }
        Frames(1);
    }
};

class Boss3Rows : public Boss3, public ::testing::WithParamInterface<int> {};

TEST_P(Boss3Rows, RidesInOnItsPlatformAndBringsTheFirstWaveWhereItStops) {
    const int mode = GetParam();
    CBoss3* boss = Arrive(mode);
    ASSERT_NE(boss, nullptr);
    // Both rows run the same ten columns: Hard is row 1, not columns 10-19.
    EXPECT_EQ(boss->patternRow, mode);
    EXPECT_EQ(boss->x, 176.0f);
    EXPECT_LT(boss->y, -430.0f);
    CEffect* platform = boss->platform.Get();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->x, 56.0f);
    EXPECT_NEAR(platform->y - boss->y, -20.0f, 0.5f);
    EXPECT_TRUE(boss->invincible);

    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    EXPECT_GE(boss->y, 71.0f);
    EXPECT_EQ(boss->escortsLeft, 2);
    EXPECT_FALSE(boss->platform) << "the platform settles on its own";
    // The cue without a dialogue shows the bar but leaves the boss to its turrets.
    EXPECT_EQ(boss->lifeBarShown, 1);
    EXPECT_TRUE(boss->invincible);
    const std::vector<CBoss3Enemy1*> turrets = Turrets();
    ASSERT_EQ(turrets.size(), 2u);
    const int bx = static_cast<int>(boss->x);
    const int by = static_cast<int>(boss->y);
    const struct {
        int x;
        int y;
        int drop;
    } spots[] = {{bx + 96 - 7, by + 20 - 7, 3}, {bx - 28 - 7, by + 20 - 7, 5}};
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const CBoss3Enemy1& turret = *turrets[static_cast<std::size_t>(slot)];
        EXPECT_EQ(turret.slot, slot);
        EXPECT_EQ(turret.turretStyle, CBoss3Enemy1::FanStyle);
        EXPECT_EQ(turret.x, static_cast<float>(spots[slot].x));
        EXPECT_EQ(turret.y, static_cast<float>(spots[slot].y));
        EXPECT_EQ(turret.dropKind, spots[slot].drop);
        EXPECT_EQ(turret.patternRow, mode);
        EXPECT_EQ(boss->escorts[static_cast<std::size_t>(slot)].Get(), &turret);
    }
}

TEST_F(Boss3, ItsTalkEndsInItsMusicAndBarButLeavesItToItsTurrets) {
    CBoss3* boss = Arrive(CShooting::ModeFirst,
                          "TextDisp\nThe show begins.\n.\nReadDiscon\nTextDisp\nBravo.\n.\nEnd\n");
    ASSERT_NE(boss, nullptr);
    FramesUntil([this] { return Play().talking != 0; }, 3000);
    ASSERT_EQ(Play().talking, 1);
    EXPECT_EQ(boss->phase, CBoss3::FirstWave);
    EXPECT_FALSE(Play().audio->bossMusicStarted);
    ASSERT_TRUE(TalkThrough());
    EXPECT_TRUE(Play().audio->bossMusicStarted);
    EXPECT_EQ(boss->lifeBarShown, 1);
    EXPECT_TRUE(boss->invincible);
}

TEST_P(Boss3Rows, NoShotOrBombHurtsItUntilBothWavesHaveFallen) {
    CBoss3* boss = Arrive(GetParam());
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    Ship().bombing = false;
    Play().bombs = 3;
    Play().UseBomb(1);
    ASSERT_TRUE(Play().BombRunning());
    const auto shootWhileInvincible = [&](int frames) {
        for (int i = 0; i < frames && boss->invincible; ++i) {
            ShootBoss(5000);
            Frames(1);
            if (boss->invincible) {
                ASSERT_EQ(boss->life, kFullLife) << "phase " << boss->phase;
            }
            // A parked shot that hit nothing would wait for the boss to become vulnerable.
            Play().playerShots.Clear();
        }
    };
    shootWhileInvincible(60);
    DestroyTurrets();
    ASSERT_EQ(boss->phase, CBoss3::FirstWave) << "the next wave comes from the boss's update";
    Frames(1);
    ASSERT_EQ(boss->phase, CBoss3::SecondWave);
    const std::vector<CBoss3Enemy1*> second = Turrets();
    ASSERT_EQ(second.size(), 2u);
    const int bx = static_cast<int>(boss->x);
    const int by = static_cast<int>(boss->y);
    EXPECT_EQ(second[0]->x, static_cast<float>(bx + 160 - 7));
    EXPECT_EQ(second[0]->y, static_cast<float>(by + 40 - 7));
    EXPECT_EQ(second[0]->dropKind, 5);
    EXPECT_EQ(second[1]->x, static_cast<float>(bx - 96 - 7));
    EXPECT_EQ(second[1]->dropKind, 3);
    for (const CBoss3Enemy1* turret : second) {
        EXPECT_EQ(turret->turretStyle, CBoss3Enemy1::RingStyle);
        EXPECT_EQ(turret->frameY, 1);
        EXPECT_EQ(turret->explosionKind, 2);
        EXPECT_FLOAT_EQ(turret->shotInterval, 0.8f + 0.2f * static_cast<float>(GetParam()));
    }
    shootWhileInvincible(30);
    DestroyTurrets();
    Frames(1);
    EXPECT_EQ(boss->phase, CBoss3::Opening);
    EXPECT_FALSE(boss->invincible);
    EXPECT_EQ(boss->life, kFullLife);
    ShootBoss(5000);
    Frames(1);
    EXPECT_EQ(boss->life, kFullLife - 5000);
}

TEST_P(Boss3Rows, BothRowsGoRoundTheSameThreeAttacksWithHardFiringTwiceAsThick) {
    const int mode = GetParam();
    CBoss3* boss = Arrive(mode);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    DestroyTurrets();
    Frames(1);
    DestroyTurrets();
    Frames(1);
    ASSERT_EQ(boss->phase, CBoss3::Opening);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::Sweeps));
    // The first volley of the crossing streams: a pair, or a pair at each of two speeds.
    Play().enemyShots.Clear();
    FramesUntil([boss] { return boss->volley != -9; }, 10);
    int streams = 0;
    Play().enemyShots.ForEach([&streams](CJikiShot* shot) {
        streams += dynamic_cast<CEnemyShot*>(shot) != nullptr ? 1 : 0;
    });
    EXPECT_EQ(streams, mode == CShooting::ModeFirst ? 2 : 4);
    for (int next : {CBoss3::Rings, CBoss3::Curtains, CBoss3::Sweeps}) {
        ASSERT_TRUE(UntilPhase(boss, next, 4000)) << "waited for phase " << next;
    }
    // Back from the curtains to the falling shots, past the sweep and the aimed lasers.
    EXPECT_EQ(boss->subState, 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, Boss3Rows,
                         ::testing::Values(CShooting::ModeFirst, CShooting::ModeSecond));

TEST_F(Boss3, ThePlatformHurtsThePlayerAnywhereOnItsWideRectangle) {
    CBoss3* boss = Arrive(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    Ship().bombing = false;
    const float by = boss->y;
    // Where the centre of the ship's hit box goes: x on the screen, y from the boss's top. The
    // platform reaches past both sides of the field and above its top, so the ship finds it
    // wherever it goes there; only below it is the ship safe.
    const struct {
        float dx;
        float dy;
        bool hurts;
    } cases[] = {
        {224.0f, 48.0f, true}, {75.0f, -8.0f, true},   {373.0f, -8.0f, true},
        {75.0f, 87.0f, true},  {373.0f, 87.0f, true},  {224.0f, 87.0f, true},
        {75.0f, 95.0f, false}, {373.0f, 95.0f, false}, {224.0f, 100.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        Play().enemyShots.Clear();
        Ship().deathState = CJiki::Alive;
        Ship().blinkStep = 0;
        Ship().controllable = true;
        // The hit box spans 30..35 of the ship's cell.
        PlacePlayer(c.dx - 32.5f, by + c.dy - 32.5f);
        Frames(1);
        EXPECT_EQ(Ship().deathState == CJiki::HitPending, c.hurts);
    }
}

TEST_F(Boss3, AStyleOneTurretOnlyFiresItsRingsAndAStyleZeroOnlyItsFans) {
    CBoss3* boss = Arrive(CShooting::ModeSecond);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    EmptyLists();
    for (int style : {CBoss3Enemy1::RingStyle, CBoss3Enemy1::FanStyle}) {
        SCOPED_TRACE(style);
        Play().enemies.Clear();
        Play().enemyShots.Clear();
        CEnemy* made = Play().SpawnTurret(style, 200, 200, 0, nullptr, 0);
        ASSERT_NE(made, nullptr);
        int rings = 0;
        int plain = 0;
        // Fading in, then a whole fan cycle of 16 ticks at the slowest interval.
        for (int frame = 0; frame < 32 * 8; ++frame) {
            Frames(1);
            Play().enemyShots.ForEach([&](CJikiShot* shot) {
                rings += dynamic_cast<CEnemyChgMoveShot*>(shot) != nullptr ? 1 : 0;
                plain += dynamic_cast<CEnemyShot*>(shot) != nullptr ? 1 : 0;
            });
            Play().enemyShots.Clear();
        }
        if (style == CBoss3Enemy1::RingStyle) {
            EXPECT_GT(rings, 0);
            EXPECT_EQ(plain, 0);
        } else {
            EXPECT_EQ(rings, 0);
            EXPECT_GT(plain, 0);
        }
    }
}

// The turrets' reports: once each, however they go, and never to a boss that is gone.
TEST_F(Boss3, ADestroyedTurretReportsItsSlotOnce) {
    CBoss3* boss = Arrive(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    std::vector<CBoss3Enemy1*> turrets = Turrets();
    ASSERT_EQ(turrets.size(), 2u);
    ShootAt(*turrets[0], turrets[0]->life);
    Frames(1);
    EXPECT_EQ(boss->escortsLeft, 1);
    EXPECT_FALSE(boss->escorts[0]);
    EXPECT_TRUE(boss->escorts[1]);
    Frames(10);
    EXPECT_EQ(boss->escortsLeft, 1);
    EXPECT_EQ(boss->phase, CBoss3::FirstWave);
}

TEST_F(Boss3, TurretsDeletedWithTheListReportWithoutSpawningDuringTheClear) {
    CBoss3* boss = Arrive(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    Play().enemies.Clear();
    EXPECT_TRUE(Play().enemies.Empty()) << "nothing was spawned while the list was emptied";
    EXPECT_EQ(boss->escortsLeft, 0);
    // Play going on, the boss brings the next wave itself.
    Frames(1);
    EXPECT_EQ(boss->phase, CBoss3::SecondWave);
    EXPECT_EQ(Turrets().size(), 2u);
}

TEST_F(Boss3, LeavingPlayDuringAWaveLeavesNoTurretBehind) {
    CBoss3* boss = Arrive(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    Play().EndPlay();
    EXPECT_EQ(Play().boss, nullptr);
    EXPECT_TRUE(Play().enemies.Empty());
}

TEST_F(Boss3, ATurretOutlivingItsBossCallsNoOne) {
    CBoss3* boss = Arrive(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss3::FirstWave));
    Play().DeleteBoss();
    std::vector<CBoss3Enemy1*> turrets = Turrets();
    ASSERT_EQ(turrets.size(), 2u);
    for (CBoss3Enemy1* turret : turrets) {
        EXPECT_EQ(turret->boss.Get(), nullptr);
    }
    ShootAt(*turrets[0], turrets[0]->life);
    Frames(1);
    Play().enemies.Clear();
    EXPECT_TRUE(Play().enemies.Empty());
    EXPECT_EQ(Play().boss, nullptr);
}

}  // namespace
}  // namespace bosstest
