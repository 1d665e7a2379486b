// Mines that fire and burst, and the exploding bullet, run by the real play
// scene's frame.
#include <cmath>
#include <string>
#include <vector>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyExplosionShot.h"
#include "enemy/bullets/CEnemyShot.h"
#include "enemy/bullets/CEnemyStopShot.h"
#include "platform/Headless.h"
#include "play/Angles.h"
#include "play/CRand.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

// Follows the mines and the exploding bullet from creation to their removal. A mine waits for its
// delay, fires its bullets as separate CEnemyShot objects into `enemyShots`, and then plays its
// burst. An explosion fires nothing: it shows a shrinking warning, then a swelling blast, and
// hurts only while `active` is set. Volley() gathers the fired bullets in list order, and the mine
// is not among them, so an empty result means that it has not fired.
class MineBulletsTest : public CombatScene {
  protected:
    std::vector<CEnemyShot*> Volley() {
        std::vector<CEnemyShot*> shots;
        Play().enemyShots.ForEach([&shots](CJikiShot* shot) {
            if (auto* bullet = dynamic_cast<CEnemyShot*>(shot)) {
                shots.push_back(bullet);
            }
        });
        return shots;
    }
};

TEST_F(MineBulletsTest, MinesAndExplosionsAreBuiltPersistentWithTheirImages) {
    WriteBulletImages();
    Enter();
    // The numbers are position, speed 300, 20 less for each further bullet, an angle, a delay of
    // 0.5 s, the mode and the colour.
    Play().CreateStopShot(200, 150, 300, 20, 1.0f, 0.5f, CEnemyStopShot::Aimed, 4);
    auto* mine = dynamic_cast<CEnemyStopShot*>(Play().enemyShots.Tail());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->image, Play().bulletImages->Get(22));
    EXPECT_EQ(mine->burstImage, Play().bulletImages->Get(23));
    EXPECT_EQ(mine->width, 48);
    EXPECT_EQ(mine->height, 48);
    EXPECT_EQ(mine->hitRect.left, -3);
    EXPECT_EQ(mine->hitRect.bottom, 3);
    EXPECT_EQ(mine->alpha, 200);
    EXPECT_EQ(mine->persistent, 1);
    EXPECT_EQ(mine->frameX, 0) << "the colour is the volley's, not a sheet column";
    EXPECT_EQ(mine->colour, 4);
    // The mine takes the scene's game mode as its number of further volleys, so a higher mode
    // means more bullets.
    EXPECT_EQ(mine->volleys, Play().gameMode);

    Play().CreateExplosionShot(200, 150, 99, 2);
    auto* blast = dynamic_cast<CEnemyExplosionShot*>(Play().enemyShots.Tail());
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->image, Play().bulletImages->Get(47));
    EXPECT_EQ(blast->burstImage, Play().bulletImages->Get(46));
    EXPECT_EQ(blast->width, 64);
    EXPECT_EQ(blast->hitRect.left, -35);
    // The box is 70 px across, wider than the 64 px cell, but it has no effect until the blast
    // becomes active.
    EXPECT_EQ(blast->hitRect.right, 35);
    EXPECT_FALSE(blast->active);
    EXPECT_EQ(blast->persistent, 1);
    EXPECT_FLOAT_EQ(blast->scale, 0.6f);
    EXPECT_EQ(Play().enemyShots.Count(), 2);
    EXPECT_EQ(Play().signalShots.Count(), 0);
}

TEST_F(MineBulletsTest, TheStaffRollModeFiresFiveBulletsAMineInTheAimedAndScatteredModes) {
    Enter(CShooting::ModeStaffRoll);
    // Mode 4 is what makes five bullets: the first one and four further volleys. A Single mine
    // fires one in the same mode.
    ASSERT_EQ(Play().gameMode, 4);
    CentreShipOn(300.0f, 350.0f);
    struct Case {
        const char* name;
        int mode;
        int bullets;
    };
    const Case cases[] = {
        {"aimed", CEnemyStopShot::Aimed, 5},
        {"scattered", CEnemyStopShot::Scattered, 5},
        {"single", CEnemyStopShot::Single, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyLists();
        // The delay of 0.09 s lies between frames: four frames make 0.08 s, and the fifth makes
        // 0.10 s and fires.
        Play().CreateStopShot(150, 100, 300, 20, 0.0f, 0.09f, c.mode, 6);
        auto* mine = dynamic_cast<CEnemyStopShot*>(Play().enemyShots.Head());
        ASSERT_NE(mine, nullptr);
        Frames(4);
        EXPECT_TRUE(Volley().empty()) << "0.08 s of 0.09";
        // Stepped alone: the background's weather draws from the same generator.
        CRand probe = *Play().patternRand;
        // The probe is a copy taken just before this step, so its values match the mine's own
        // draws in order.
        mine->Move(kFrameDelta);
        const std::vector<CEnemyShot*> shots = Volley();
        ASSERT_EQ(static_cast<int>(shots.size()), c.bullets);
        for (int i = 0; i < c.bullets; ++i) {
            SCOPED_TRACE(i);
            // All five aimed bullets share one angle, that of the line from (150, 100) to the
            // ship's centre at (300, 350). A scattered bullet has its own draw of 0 to 179
            // degrees, so the probe must advance once per bullet and in the order of firing.
            const float expected = c.mode == CEnemyStopShot::Aimed
                                       ? std::atan2(350.0f - 100.0f, 300.0f - 150.0f)
                                       : static_cast<float>(probe.Next() % 180) * angles::kDegree;
            EXPECT_NEAR(shots[i]->angle, expected, 1e-4f);
            // The speeds of a five-bullet volley are 300, 280, 260, 240 and 220.
            EXPECT_EQ(shots[i]->speed, 300 - (c.mode == CEnemyStopShot::Single ? 0 : 20 * i));
            EXPECT_EQ(shots[i]->frameX, 6);
        }
        // `mode` also serves as the mine's state: firing overwrites the firing mode with Bursting.
        EXPECT_EQ(mine->mode, CEnemyStopShot::Bursting);
        Frames(5);
        EXPECT_EQ(static_cast<int>(Volley().size()), c.bullets) << "a mine fires once";
    }
}

TEST_F(MineBulletsTest, TheBurstShowsSixteenCellsOneAStep) {
    Enter();
    // With a delay of 0 the mine fires in its first frame, so the burst begins at once.
    Play().CreateStopShot(200, 150, 300, 20, 0.0f, 0.0f, CEnemyStopShot::Single, 0);
    auto* mine = dynamic_cast<CEnemyStopShot*>(Play().enemyShots.Head());
    Frame();
    ASSERT_EQ(mine->mode, CEnemyStopShot::Bursting);
    // Frames longer than a cell still show one cell each: the timer restarts at each.
    Frames(15, 25.0);
    ASSERT_EQ(Play().enemyShots.Head(), mine);
    // The fifteenth step shows cell 15, the last of a sheet four cells wide: column 15 % 4 = 3,
    // row 15 / 4 = 3.
    EXPECT_EQ(mine->frameX, 3);
    EXPECT_EQ(mine->frameY, 3);
    Frames(1, 25.0);
    // The bullet that the mine fired may still be in the list, so the check looks for mines and
    // not for an empty list. `mine` is no longer read from here on.
    Play().enemyShots.ForEach([](CJikiShot* shot) {
        EXPECT_EQ(dynamic_cast<CEnemyStopShot*>(shot), nullptr) << "the burst has ended";
    });
}

TEST_F(MineBulletsTest, AnExplosionWarnsThenBlastsAndFades) {
    Enter();
    Play().CreateExplosionShot(200, 200, 0, 0);
    auto& blast = *dynamic_cast<CEnemyExplosionShot*>(Play().enemyShots.Head());
    // The warning brightens by 16 a frame, which would give 160 after ten frames, but it stops at
    // 150.
    Frames(10);
    EXPECT_EQ(blast.state, CEnemyExplosionShot::Shrinking);
    EXPECT_FLOAT_EQ(blast.fade, 150.0f);
    EXPECT_FALSE(blast.active);
    ASSERT_GT(FramesUntil([&] { return blast.state == CEnemyExplosionShot::Blasting; }, 30), 0);
    // The blast starts from almost nothing at full strength, and becomes active only when its
    // scale has grown to 0.9.
    EXPECT_LT(blast.scale, 0.1f);
    EXPECT_FLOAT_EQ(blast.fade, 230.0f);
    EXPECT_FALSE(blast.active);
    ASSERT_GT(FramesUntil([&] { return blast.active; }, 30), 0);
    EXPECT_GE(blast.scale, 0.9f);
    EXPECT_EQ(blast.state, CEnemyExplosionShot::Swelling);
    EXPECT_EQ(FramesUntil([&] { return !blast.active; }, 30), 3) << "1 to full size, 2 to fade";
    EXPECT_EQ(blast.state, CEnemyExplosionShot::Vanishing);
    // Two fading steps of 16 take 230 to 198, and the blast is harmless from there on although it
    // can still be seen.
    EXPECT_FLOAT_EQ(blast.fade, 198.0f);
    const int left = FramesUntil([this] { return Play().enemyShots.Count() == 0; }, 30);
    // Twelve steps leave 6, and the thirteenth uses it up.
    EXPECT_EQ(left, 13) << "198 fading by 16 a frame";
}

// The player is hit but the hit does not remove the bullet (the death that follows clears
// the lists, so each case looks only at the frame of the hit).
TEST_F(MineBulletsTest, MinesAndSwellingBlastsHurtTheShipAndStay) {
    Enter();
    CentreShipOn(200.0f, 200.0f);
    Play().CreateExplosionShot(200, 200, 0, 0);
    auto& blast = *dynamic_cast<CEnemyExplosionShot*>(Play().enemyShots.Head());
    ASSERT_GT(FramesUntil([&] { return blast.state == CEnemyExplosionShot::Blasting; }, 40), 0);
    EXPECT_EQ(Ship().deathState, CJiki::Alive) << "the warning ring is harmless";
    ASSERT_GT(FramesUntil([&] { return blast.active; }, 30), 0);
    // The hit comes in the same frame in which the blast becomes active, so it has to be checked
    // before another frame runs.
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
    EXPECT_FALSE(blast.dead);

    // Enters the scene again to get a living ship, which then has to be placed anew. `blast`
    // belongs to the earlier run and is not used below.
    Enter();
    CentreShipOn(200.0f, 200.0f);
    // The delay of 1 s keeps the mine waiting, so the hit in the first frame comes from the mine's
    // own box and not from a bullet.
    Play().CreateStopShot(200, 200, 300, 20, 0.0f, 1.0f, CEnemyStopShot::Aimed, 0);
    Frame();
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
    EXPECT_FALSE(Play().enemyShots.Head()->dead);
}

TEST_F(MineBulletsTest, AnExplosionDrawsItsWarningBlendedAndItsBlastAdditive) {
    WriteBulletImages();
    Enter();
    Play().CreateExplosionShot(200, 200, 0, 0);
    auto& blast = *dynamic_cast<CEnemyExplosionShot*>(Play().enemyShots.Head());
    Frames(2);
    // Returns only the calls of one Draw(). The first TakeCallLog() throws away what was logged
    // before, and logging is off again afterwards. `blast` is captured by reference, so each use
    // draws the state it has at that moment.
    const auto drawn = [&blast] {
        headless::SetCallLogEnabled(true);
        headless::TakeCallLog();
        blast.Draw();
        std::vector<std::string> calls = headless::TakeCallLog();
        headless::SetCallLogEnabled(false);
        return calls;
    };
    const std::vector<std::string> warning = drawn();
    FramesUntil([&] { return blast.state == CEnemyExplosionShot::Swelling; }, 40);
    const std::vector<std::string> swelling = drawn();
    // A draw is three calls: set the blend, draw the image, reset the blend. The sizes are
    // asserted because the lines below index into the lists.
    ASSERT_EQ(warning.size(), 3u);
    ASSERT_EQ(swelling.size(), 3u);
    // The second number is the fade: two frames of 16 make 32. The blast below is drawn at its
    // full 230 and with the other image.
    EXPECT_EQ(warning[0], "SetBlendMode 1 32");
    EXPECT_NE(warning[1].find("img=" + std::to_string(blast.image)), std::string::npos)
        << warning[1];
    EXPECT_EQ(swelling[0], "SetBlendMode 2 230");
    EXPECT_NE(swelling[1].find("img=" + std::to_string(blast.burstImage)), std::string::npos)
        << swelling[1];
    EXPECT_EQ(swelling[2], "SetBlendMode 0 100");
}

}  // namespace
}  // namespace combattest
