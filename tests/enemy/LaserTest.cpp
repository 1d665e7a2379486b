// The lasers: the hanging beams, which hurt through columns of hit objects
// once open, the charge glow of the second kind, and the laser web that
// throws spears along its guide line.
#include <functional>

#include "combat/CombatScene.h"
#include "effect/CEffect.h"
#include "enemy/bullets/CHitObject.h"
#include "enemy/bullets/CLaser.h"
#include "enemy/bullets/CLaser2.h"
#include "enemy/bullets/CLaserSpearShot.h"
#include "enemy/bullets/CLaserWebEffect.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

// Runs the beams and the laser web through the scene's frame and watches the shots they put into
// `enemyShots`. A beam is a shot in that list itself: it charges, widens, holds and fades, and
// while its alpha is above 120 it lays columns of CHitObject, which do the hurting. The helpers
// tell these kinds apart by dynamic_cast, so a derived kind also counts as its base. Laser() reads
// the head of the list, so a beam has to be the first shot there; the tests create it into an
// empty list.
class LaserTest : public CombatScene {
  protected:
    template <class Kind>
    int Count() {
        int count = 0;
        Play().enemyShots.ForEach(
            [&count](CJikiShot* shot) { count += dynamic_cast<Kind*>(shot) != nullptr ? 1 : 0; });
        return count;
    }
    CLaser& Laser() { return *dynamic_cast<CLaser*>(Play().enemyShots.Head()); }
};

TEST_F(LaserTest, EachBeamHangsInTheBulletListChargingFaintly) {
    WriteBulletImages();
    Enter();
    ASSERT_NE(Play().bulletImages->Get(1), Play().bulletImages->Get(2)) << "images told apart";
    struct Case {
        const char* name;
        std::function<void(CShooting&)> create;
        float delay;
        float hold;
        int fadeRate;
    };
    // The plain call takes only a position and gets a delay of 1, a hold of 2 and a fade rate of
    // 300. The glow row has to stay last, because the code after the loop looks at the beam it
    // leaves behind.
    const Case cases[] = {
        {"laser", [](CShooting& p) { p.CreateLaser(200, 100); }, 1.0f, 2.0f, 300},
        {"timed", [](CShooting& p) { p.CreateLaserTimed(200, 100, 0.5f, 1.5f, 200); }, 0.5f, 1.5f,
         200},
        {"with glow", [](CShooting& p) { p.CreateLaser2(200, 100, 0.5f, 1.5f, 200); }, 0.5f, 1.5f,
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play().enemyShots.Clear();
        c.create(Play());
        ASSERT_EQ(Play().enemyShots.Count(), 1);
        EXPECT_EQ(Play().signalShots.Count(), 0);
        const CLaser& laser = Laser();
        EXPECT_EQ(laser.image, Play().bulletImages->Get(1));
        EXPECT_EQ(laser.orbImage, Play().bulletImages->Get(2));
        EXPECT_EQ(laser.width, 48);
        EXPECT_EQ(laser.height, 640);
        EXPECT_EQ(laser.hitRect.left, 3);
        EXPECT_EQ(laser.hitRect.top, 3);
        EXPECT_EQ(laser.hitRect.right, 14);
        EXPECT_EQ(laser.hitRect.bottom, 14);
        EXPECT_EQ(laser.alpha, 120);
        EXPECT_EQ(laser.persistent, 1);
        EXPECT_FLOAT_EQ(laser.delay, c.delay);
        EXPECT_FLOAT_EQ(laser.hold, c.hold);
        EXPECT_EQ(laser.fadeRate, c.fadeRate);
    }
    // The cast succeeds only for the beam of the last case, the kind that adds a charge glow.
    const auto* glow = dynamic_cast<const CLaser2*>(&Laser());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->chargeImage, Play().images->Get(40)) << "the glow row, not an enemy sheet";
}

TEST_F(LaserTest, ABeamHurtsOnlyFromTheFrameItsAlphaFirstExceeds120) {
    Enter();
    // The ship's box (198..203, 230..235) lies on the beam, far below the orb.
    PlacePlayer(168.0f, 200.0f);
    Play().CreateLaserTimed(200, 100, 0.1f, 1.0f, 300);
    int frames = 0;
    // The checks run before each frame, so the frame in which alpha first passes 120 ends the loop
    // unchecked and is examined below. The bound of 50 ends the loop if the beam never brightens.
    while (Laser().alpha <= 120 && frames < 50) {
        EXPECT_EQ(Count<CHitObject>(), 0);
        EXPECT_EQ(Ship().deathState, CJiki::Alive);
        Frame();
        ++frames;
    }
    ASSERT_GT(Laser().alpha, 120);
    EXPECT_EQ(Laser().state, CLaser::Widening);
    // A full column is 35 objects, as the test of an untouched beam shows. The one that met the
    // ship was used up in the same frame, which leaves 34.
    EXPECT_EQ(Count<CHitObject>(), 34) << "the one that struck the ship is gone";
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
}

TEST_F(LaserTest, ABeamOpensInThreeCellsHoldsAndFadesAway) {
    Enter();
    Play().CreateLaserTimed(100, 100, 0.05f, 0.1f, 1000);
    CLaser& laser = Laser();
    FramesUntil([&laser] { return laser.state == CLaser::Holding; }, 20);
    EXPECT_EQ(laser.frameX, 3);
    EXPECT_EQ(laser.alpha, 255);
    FramesUntil([&laser] { return laser.state == CLaser::Fading; }, 20);
    // 255 at 1000 a second: 20 a frame, and below 120 after seven frames.
    Frames(6);
    EXPECT_EQ(laser.alpha, 135);
    Play().enemyShots.Clear();
    // A new beam is put straight into Fading, so that no column from an open phase can be left in
    // the list. At 121 it is just bright enough to hurt, and one step takes it to 101.
    Play().CreateLaserTimed(100, 100, 0.05f, 0.1f, 1000);
    CLaser& fading = Laser();
    fading.state = CLaser::Fading;
    fading.alpha = 121;
    Frame();
    EXPECT_EQ(fading.alpha, 101);
    EXPECT_EQ(Count<CHitObject>(), 0) << "a beam faded to 120 or below no longer hurts";
    // From 101 at 20 a frame the alpha is used up in six frames, well inside the limit of 10.
    FramesUntil([this] { return Play().enemyShots.Count() == 0; }, 10);
    EXPECT_EQ(Play().enemyShots.Count(), 0);
}

TEST_F(LaserTest, AnOpenBeamLaysAColumnEveryTenthOfASecond) {
    Enter();
    // No delay, and a hold of 10 s, or 500 frames, so the beam stays open through the whole test.
    Play().CreateLaserTimed(100, 100, 0.0f, 10.0f, 300);
    FramesUntil([this] { return Laser().alpha > 120; }, 10);
    ASSERT_EQ(Count<CHitObject>(), 35);
    // Each column lasts a little over 0.05 s, so columns come and go.
    const int gap = FramesUntil([this] { return Count<CHitObject>() == 0; }, 20);
    // Counted from the first full column: the frames until it has gone plus the frames until the
    // next is full. 0.1 s is five frames, and a sixth is allowed for a timer that has to pass its
    // mark.
    const int nextColumn = gap + FramesUntil([this] { return Count<CHitObject>() == 35; }, 20);
    EXPECT_GE(nextColumn, 5);
    EXPECT_LE(nextColumn, 6);
    const CHitObject* top = nullptr;
    Play().enemyShots.ForEach([&top](CJikiShot* shot) {
        // Keeps the first hit object in list order, the top of the column. The beam at the head
        // fails the cast, so `top` stays null and the search goes on.
        if (top == nullptr) {
            top = dynamic_cast<const CHitObject*>(shot);
        }
    });
    ASSERT_NE(top, nullptr);
    // The column starts 5 px left of the beam's position and 20 px above it.
    EXPECT_FLOAT_EQ(top->x, 95.0f);
    EXPECT_FLOAT_EQ(top->y, 80.0f);
}

TEST_F(LaserTest, TheGlowSwellsWhileChargingFlickersAndDiesAwayWithTheBeam) {
    Enter();
    Play().CreateLaser2(100, 100, 1.0f, 0.1f, 300);
    auto& laser = dynamic_cast<CLaser2&>(Laser());
    // The glow gains 12 a frame, so ten frames make 120.
    Frames(10);
    EXPECT_NEAR(laser.chargeFade, 120.0f, 0.01f);
    // A cell every 0.15 s: the eighth frame of 0.02 s.
    EXPECT_EQ(laser.chargeFrame, 1);
    // Thirty frames would make 360, but the glow stops at 250. The cells change in frames 8, 16
    // and 24, and the third change leads back to cell 0.
    Frames(20);
    EXPECT_FLOAT_EQ(laser.chargeFade, 250.0f);
    EXPECT_EQ(laser.chargeFrame, 3 % 3) << "round three cells";
    FramesUntil([&laser] { return laser.state == CLaser::Fading; }, 100);
    const float before = laser.chargeFade;
    Frame();
    EXPECT_NEAR(laser.chargeFade, before - 12.0f, 0.01f);
    // 30 steps of 12 are more than the glow has left, so it must stop at 0. The beam may still be
    // read here: fading from 255 at about 6 a frame, it outlasts the glow.
    Frames(30);
    EXPECT_FLOAT_EQ(laser.chargeFade, 0.0f);
}

class LaserWebTest : public LaserTest {
  protected:
    // Effects run after the bullets have moved: what the web made in the last
    // frame still stands on its point.
    template <class Kind>
    int Fresh(float fromX) {
        int fresh = 0;
        Play().enemyShots.ForEach([&fresh, fromX](CJikiShot* shot) {
            if (dynamic_cast<Kind*>(shot) != nullptr && shot->x < fromX + 1.0f) {
                ++fresh;
            }
        });
        return fresh;
    }
    // The spear's hit objects are not CHitObject, so they are recognised by their width of 0 and
    // by failing that cast.
    int FreshHitObjects(float fromX) {
        int fresh = 0;
        Play().enemyShots.ForEach([&fresh, fromX](CJikiShot* shot) {
            if (shot->width == 0 && dynamic_cast<CHitObject*>(shot) == nullptr &&
                shot->x < fromX + 1.0f) {
                ++fresh;
            }
        });
        return fresh;
    }
};

TEST_F(LaserWebTest, TheWebIsAnEffectBesideTheBulletEmitters) {
    WriteBulletImages();
    Enter();
    Play().CreateLaserWeb(80, 150, 0.0f);
    EXPECT_EQ(Play().enemyShots.Count(), 0);
    ASSERT_EQ(Play().bulletEffects.Count(), 1);
    const auto* web = dynamic_cast<const CLaserWebEffect*>(Play().bulletEffects.Head());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->image, Play().bulletImages->Get(41));
    EXPECT_EQ(web->width, 31);
    EXPECT_EQ(web->height, 640);
    EXPECT_EQ(web->alpha, 150);
    EXPECT_EQ(web->pivotX, 1);
    EXPECT_EQ(web->pivotY, 16);
}

TEST_F(LaserWebTest, AfterASecondItThrowsTwoSpearsEachTrailedByFourHitObjectsThenFades) {
    Enter();
    Play().CreateLaserWeb(80, 150, 0.0f);
    const auto* web = dynamic_cast<const CLaserWebEffect*>(Play().bulletEffects.Head());
    // 49 frames are 0.98 s, just short of the second.
    Frames(49);
    EXPECT_EQ(Play().enemyShots.Count(), 0) << "only the guide line for a second";
    int spears = 0;
    int hitObjects = 0;
    int frames = 0;
    // Fresh shots are added up after each frame, so a shot is counted in the frame it appears and
    // not again. The bound of 100 frames ends the loop if the web never fades.
    while (web->state != CLaserWebEffect::Fading && frames < 100) {
        Frame();
        ++frames;
        spears += Fresh<CLaserSpearShot>(80.0f);
        hitObjects += FreshHitObjects(80.0f);
        // The second spear's hit objects must not appear while the first spear is still being
        // thrown.
        if (spears == 1 && web->state == CLaserWebEffect::FirstSpear) {
            EXPECT_LE(hitObjects, 4);
        }
    }
    EXPECT_EQ(spears, 2);
    EXPECT_EQ(hitObjects, 8);
    // 150 falling at 100 a second (each step truncated): gone within 1.5 s.
    Frames(10);
    EXPECT_EQ(web->alpha, 130);
    // The wait is on the list's count and not on `web`, which is not to be read once the effect
    // has gone. 130 at 2 a frame takes 65 frames, and the lower bound leaves room for larger
    // truncated steps.
    const int fading = FramesUntil([this] { return Play().bulletEffects.Count() == 0; }, 100);
    EXPECT_GE(fading, 40);
    EXPECT_LE(fading, 65);
}

}  // namespace
}  // namespace combattest
