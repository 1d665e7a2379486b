// The bullets that circle a centre: the four ring kinds and the narrowing
// spiral, run by the real play scene's frame.
#include <cmath>
#include <functional>
#include <vector>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyRotShot1.h"
#include "enemy/bullets/CEnemyRotShot2.h"
#include "enemy/bullets/CEnemyRotShot3.h"
#include "enemy/bullets/CEnemyRotShot4.h"
#include "enemy/bullets/CEnemyShot.h"
#include "enemy/bullets/CEnemySpiralNarrowShot.h"
#include "play/Angles.h"
#include "play/CRand.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

// Makes rings and spirals through the scene's own create calls, runs whole frames and reads the
// bullets back out of `enemyShots`. The pointers gathered here belong to that list, so they hold
// only while the bullet stays in play: gather them after creating, and again after anything that
// clears or removes.
class OrbitBulletsTest : public CombatScene {
  protected:
    // The bullets of `Kind` in `enemyShots`, head to tail.
    template <class Kind>
    std::vector<Kind*> All() {
        // The cast also matches derived kinds: asking for `CEnemyRotShot` finds the spheres of all
        // four rings, and asking for `CEnemyRotShot3` finds the fours as well. Bullets of other
        // kinds are skipped, so an empty result is possible and indexing it needs a size known
        // beforehand.
        std::vector<Kind*> found;
        Play().enemyShots.ForEach([&found](CJikiShot* shot) {
            if (auto* kind = dynamic_cast<Kind*>(shot)) {
                found.push_back(kind);
            }
        });
        return found;
    }
    int PlainShots() { return static_cast<int>(All<CEnemyShot>().size()); }
};

// Worked out from the drawn position rather than the `radius` field, so a sphere whose position
// lags behind its radius is caught. The result is never negative, so it can't be compared with a
// radius that has passed through the centre.
float DistanceFromCentre(const CEnemyRotShot& ring) {
    return std::hypot(ring.x - ring.centreX, ring.y - ring.centreY);
}

TEST_F(OrbitBulletsTest, EachRingIsFourSpheresAQuarterTurnApartHeadingForTheShip) {
    WriteBulletImages();
    Enter();
    // Were these images the same, the image check below would pass even with the wrong index or
    // the wrong table.
    ASSERT_NE(Play().images->Get(20), Play().images->Get(21)) << "images told apart";
    ASSERT_NE(Play().images->Get(20), Play().bulletImages->Get(20)) << "tables told apart";
    using Create = std::function<void(CShooting&)>;
    const Create rings[] = {
        [](CShooting& p) { p.CreateRotRing1(150, 120, 60, 0, 30, 40, 2); },
        [](CShooting& p) { p.CreateRotRing2(150, 120, 60, 0, 30, 40, 2); },
        [](CShooting& p) { p.CreateRotRing3(150, 120, 60, 0, 30, 40, 2); },
        [](CShooting& p) { p.CreateRotRing4(150, 120, 60, 0, 30, 40, 2); },
    };
    const CShooting::ScreenPoint ship = Play().GetPlayerCentre();
    const float towardShip =
        std::atan2(static_cast<float>(ship.y) - 120.0f, static_cast<float>(ship.x) - 150.0f);
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(testing::Message() << "CreateRotRing" << kind + 1);
        Play().enemyShots.Clear();
        // The copy has to be taken before the ring is made: it then yields the same draws as the
        // scene's generator without advancing it.
        CRand probe = *Play().patternRand;
        const float start = static_cast<float>(probe.Next() % 360) * angles::kDegree;
        rings[kind](Play());
        EXPECT_EQ(Play().signalShots.Count(), 0);
        const std::vector<CEnemyRotShot*> spheres = All<CEnemyRotShot>();
        ASSERT_EQ(spheres.size(), 4u);
        // Both generators step once here and agree only if the ring took exactly one number. The
        // scene's generator moves on, which is harmless because each pass takes a fresh copy.
        EXPECT_EQ(Play().patternRand->Next(), probe.Next()) << "one draw for the whole ring";
        for (int i = 0; i < 4; ++i) {
            const CEnemyRotShot& sphere = *spheres[i];
            EXPECT_EQ(sphere.image, Play().images->Get(20 + i)) << "the play image, not a bullet";
            EXPECT_EQ(sphere.width, 45);
            EXPECT_EQ(sphere.height, 45);
            EXPECT_EQ(sphere.hitRect.left, -17);
            EXPECT_EQ(sphere.hitRect.top, -17);
            EXPECT_EQ(sphere.hitRect.right, 17);
            EXPECT_EQ(sphere.hitRect.bottom, 17);
            EXPECT_EQ(sphere.persistent, 1);
            EXPECT_EQ(sphere.alpha, 250);
            // Phases are compared unwrapped: a draw of 300 gives 300, 390, 480 and 570 degrees, in
            // radians. Wrapping them at creation would fail this check.
            EXPECT_NEAR(sphere.phase, start + angles::kHalfPi * static_cast<float>(i), 1e-5f);
            // All four share one heading, taken from the ring's centre and not from each sphere's
            // own place; otherwise their centres would drift apart in flight.
            EXPECT_NEAR(sphere.heading, towardShip, 1e-4f);
            EXPECT_EQ(sphere.speed, 60);
            EXPECT_FLOAT_EQ(sphere.centreX, 150.0f);
            EXPECT_FLOAT_EQ(sphere.centreY, 120.0f);
        }
    }
}

TEST_F(OrbitBulletsTest, RingsKeepTheirRadiusLawAroundACentreThatFlies) {
    Enter();
    // Ten frames of 0.02 s: the centre has flown 12 px toward the ship.
    constexpr float t = 0.2f;
    struct Case {
        const char* name;
        std::function<void(CShooting&)> create;
        float radius;
    };
    // At 0.2 s the expected radii are 38 for spreading, about 60.6 for breathing and 72 for both
    // closing rings. Breathing starts close to its 80 because sin(3.14) is almost 0, then shrinks
    // first; its swing is a fixed 50, so the 40 passed in has no part in the expected value.
    const Case cases[] = {
        {"spreading", [](CShooting& p) { p.CreateRotRing1(200, 150, 60, 0, 30, 40, 2); },
         30.0f + 40.0f * t},
        {"breathing", [](CShooting& p) { p.CreateRotRing2(200, 150, 60, 0, 80, 40, 2); },
         50.0f * std::sin(3.14f + 2.0f * t) + 80.0f},
        {"closing", [](CShooting& p) { p.CreateRotRing3(200, 150, 60, 0, 80, 40, 2); },
         80.0f - 40.0f * t},
        {"closing and spinning", [](CShooting& p) { p.CreateRotRing4(200, 150, 60, 0, 80, 40, 2); },
         80.0f - 40.0f * t},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play().enemyShots.Clear();
        c.create(Play());
        const std::vector<CEnemyRotShot*> spheres = All<CEnemyRotShot>();
        ASSERT_EQ(spheres.size(), 4u);
        // Heading and phases are saved before the frames run, since the start phase is random and
        // only the change since then can be predicted.
        const float heading = spheres[0]->heading;
        std::vector<float> phases;
        for (const CEnemyRotShot* sphere : spheres) {
            phases.push_back(sphere->phase);
        }
        Frames(10);
        for (int i = 0; i < 4; ++i) {
            const CEnemyRotShot& sphere = *spheres[i];
            EXPECT_NEAR(sphere.radius, c.radius, 0.01f);
            EXPECT_NEAR(DistanceFromCentre(sphere), c.radius, 0.01f);
            EXPECT_NEAR(sphere.centreX, 200.0f + std::cos(heading) * 60.0f * t, 0.01f);
            EXPECT_NEAR(sphere.centreY, 150.0f + std::sin(heading) * 60.0f * t, 0.01f);
            // The difference is wrapped so that a phase which passes a full turn still compares as
            // the 0.4 radians turned.
            EXPECT_NEAR(angles::WrapIntoTurn(sphere.phase - phases[i]), 2.0f * t, 1e-4f);
        }
    }
}

TEST_F(OrbitBulletsTest, ASpreadingRingSpraysOnlyOnceItsRadiusPassesTwoHundred) {
    Enter(CShooting::ModeSecond);
    // A still centre mid-field, growing 2 px a frame: above 200 from the 60th frame.
    Play().CreateRotRing1(224, 240, 0, 0, 81, 100, 0);
    const std::vector<CEnemyRotShot1*> spheres = All<CEnemyRotShot1>();
    // On the diagonals, so the sprays start well inside the field.
    for (int i = 0; i < 4; ++i) {
        // Replaces the random start phases. The ring was made with no turning speed, so the
        // spheres stay on the diagonals for the whole test.
        spheres[i]->phase = angles::kQuarterPi + angles::kHalfPi * static_cast<float>(i);
    }
    // 81 + 59 * 2 = 199, one frame short of passing 200.
    Frames(59);
    EXPECT_LT(spheres[0]->radius, 200.0f);
    Frames(4);
    EXPECT_EQ(PlainShots(), 0) << "the spray timer starts once the radius is past 200";
    const int firstVolley = FramesUntil([this] { return PlainShots() > 0; }, 10);
    // This only bounds how late the volley may come; the count after it proves that one came at
    // all.
    EXPECT_LE(firstVolley, 2);
    // Each of the four spheres fires one bullet per volley (mode 1: two).
    ASSERT_EQ(PlainShots(), 4 * 2);
    const std::vector<CEnemyShot*> shots = All<CEnemyShot>();
    EXPECT_EQ(shots[0]->speed, 300);
    EXPECT_EQ(shots[1]->speed, 200);
    EXPECT_EQ(shots[0]->frameX, bulletcolour::Magenta);
    // The spray leaves at right angles to the sphere's radius. It is compared in the very frame of
    // the volley, before the sphere can move on.
    EXPECT_NEAR(shots[0]->angle, spheres[0]->phase - angles::kHalfPi, 1e-5f);
    const int period = FramesUntil([this] { return PlainShots() > 8; }, 10);
    EXPECT_GE(period, 5);
    EXPECT_LE(period, 6);
    // Sixteen also shows that no bullet of the first volley has left the field yet; a lost one
    // would upset both this count and the wait above.
    EXPECT_EQ(PlainShots(), 4 * 2 * 2);
}

TEST_F(OrbitBulletsTest, AClosingRingBurstsWhereItClosesThenFliesOffAlongItsPhase) {
    Enter(CShooting::ModeSecond);
    // 40 px closing at 100 px/s: below 20 px in the 11th frame.
    Play().CreateRotRing3(224, 200, 0, 0, 40, 100, 1);
    CEnemyRotShot3& sphere = *All<CEnemyRotShot3>()[0];
    // 40 - 10 * 2 = 20 is not yet below 20; the next frame reaches 18 and closes the ring.
    Frames(10);
    EXPECT_EQ(sphere.state, CEnemyRotShot3::Closing);
    EXPECT_EQ(PlainShots(), 0);
    const float phaseBefore = sphere.phase;
    Frame();
    EXPECT_EQ(sphere.state, CEnemyRotShot3::Closed);
    EXPECT_EQ(sphere.speed, 350);
    // Four sides by two volleys, from each of the four spheres.
    ASSERT_EQ(PlainShots(), 4 * 4 * 2);
    const std::vector<CEnemyShot*> shots = All<CEnemyShot>();
    // The first sphere's fan: side -1 first, at 50 * -1 + 50 * 1 + 250 and 80 slower.
    EXPECT_EQ(shots[0]->speed, 250);
    EXPECT_EQ(shots[1]->speed, 170);
    EXPECT_EQ(shots[4]->speed, 350);
    EXPECT_EQ(shots[6]->speed, 400);
    EXPECT_EQ(shots[0]->frameX, bulletcolour::Cyan);
    // The closing frame first turns the sphere by its usual 0.02, then fires the fan from that
    // phase, and only then adds the eighth of a turn that sets the way out. Another order would
    // shift the fan or the flight.
    const float burstPhase = phaseBefore + 0.02f;
    EXPECT_NEAR(shots[0]->angle, burstPhase - angles::kTwelfthPi, 1e-4f);
    EXPECT_NEAR(sphere.phase, burstPhase + angles::kQuarterPi, 1e-4f);
    const float x = sphere.x;
    const float y = sphere.y;
    Frame();
    // 350 px/s for 0.02 s is 7 px, now in a straight line along the phase instead of round the
    // centre.
    EXPECT_NEAR(sphere.x, x + std::cos(sphere.phase) * 7.0f, 0.01f);
    EXPECT_NEAR(sphere.y, y + std::sin(sphere.phase) * 7.0f, 0.01f);
    EXPECT_EQ(PlainShots(), 32) << "one burst only";
}

TEST_F(OrbitBulletsTest, ASpinningRingStaysAboutTheSpotWhereItClosed) {
    Enter();
    Play().CreateRotRing4(224, 200, 50, 0, 40, 100, 1);
    CEnemyRotShot4& sphere = *All<CEnemyRotShot4>()[0];
    Frames(11);
    ASSERT_EQ(sphere.state, CEnemyRotShot3::Closed);
    EXPECT_EQ(PlainShots(), 0) << "no burst";
    EXPECT_EQ(sphere.angularSpeed, 4);
    EXPECT_EQ(sphere.radialSpeed, 250);
    // The centre was flying at 50 px/s until the ring closed, so its resting place is read here
    // rather than computed.
    const float centreX = sphere.centreX;
    const float centreY = sphere.centreY;
    const float radius = sphere.radius;
    const float phase = sphere.phase;
    Frames(20);
    EXPECT_FLOAT_EQ(sphere.centreX, centreX);
    EXPECT_FLOAT_EQ(sphere.centreY, centreY);
    EXPECT_NEAR(sphere.radius, radius + 250.0f * 0.4f, 0.01f);
    // 1.6 radians is well under a full turn, so the wrapped difference can't hide an extra lap.
    EXPECT_NEAR(angles::WrapIntoTurn(sphere.phase - phase), 4.0f * 0.4f, 1e-4f);
    EXPECT_NEAR(DistanceFromCentre(sphere), sphere.radius, 0.01f);
}

TEST_F(OrbitBulletsTest, OnlyTheBurstingRingIsRemovedBesideTheField) {
    Enter();
    // Right of the field: the wide box keeps 1, 2 and 4; 3 flies through the field's own box.
    Play().CreateRotRing1(500, 200, 0, 0, 0, 0, 0);
    Play().CreateRotRing2(500, 200, 0, 0, 30, 0, 0);
    Play().CreateRotRing3(500, 200, 0, 0, 30, 0, 0);
    Play().CreateRotRing4(500, 200, 0, 0, 30, 0, 0);
    Frame();
    EXPECT_EQ(All<CEnemyRotShot1>().size(), 4u);
    EXPECT_EQ(All<CEnemyRotShot2>().size(), 4u);
    EXPECT_EQ(All<CEnemyRotShot4>().size(), 4u);
    // The fours count as threes in this cast, so 4 means every three is gone; had they stayed,
    // this would be 8.
    EXPECT_EQ(All<CEnemyRotShot3>().size(), 4u) << "the fours only";
}

TEST_F(OrbitBulletsTest, ANarrowSpiralClosesBrakesAndSwingsBackOut) {
    WriteBulletImages();
    Enter();
    // Above the field's middle, so its path never crosses the parked ship.
    Play().CreateNarrowSpiralShot(224, 100, 400.0f, 0.0f, -1);
    CEnemySpiralNarrowShot& spiral = *All<CEnemySpiralNarrowShot>()[0];
    EXPECT_EQ(spiral.width, 32);
    EXPECT_EQ(spiral.hitRect.right, 5);
    EXPECT_EQ(spiral.image, Play().bulletImages->Get(25));
    // 400 px closing 8 px a frame: below 90 in the 39th frame.
    Frames(38);
    // 400 - 38 * 8 = 96, still above the 90 at which braking starts; one more frame gives 88.
    EXPECT_EQ(spiral.state, CEnemySpiralNarrowShot::Closing);
    Frame();
    EXPECT_EQ(spiral.state, CEnemySpiralNarrowShot::Braking);
    // Braking at 300 px/s each second: stopped after 1 1/3 s, passing through the centre.
    FramesUntil([&spiral] { return spiral.state != CEnemySpiralNarrowShot::Braking; }, 100);
    EXPECT_EQ(spiral.state, CEnemySpiralNarrowShot::Opening);
    EXPECT_LE(spiral.radialSpeed, 0.0f);
    // Stopping from 400 px/s at 300 px/s each second takes about 267 px, far more than the 88
    // left, so the radius ends below zero: the bullet is on the far side of its centre.
    EXPECT_LT(spiral.radius, 0.0f);
    FramesUntil([&spiral] { return spiral.state != CEnemySpiralNarrowShot::Opening; }, 200);
    EXPECT_EQ(spiral.state, CEnemySpiralNarrowShot::Leaving);
    EXPECT_FLOAT_EQ(spiral.radialSpeed, 400.0f);
    // The circle turns at 1 rad/s, mirrored top to bottom by the sign.
    const float expectedX = 224.0f + std::cos(spiral.angle) * spiral.radius;
    // The minus is the sign of -1 given at creation. A negative radius needs no special case, as
    // it simply flips both offsets.
    const float expectedY = 100.0f - std::sin(spiral.angle) * spiral.radius;
    EXPECT_NEAR(spiral.x, expectedX, 0.01f);
    EXPECT_NEAR(spiral.y, expectedY, 0.01f);
}

TEST_F(OrbitBulletsTest, ANarrowSpiralIsNotRemovedWhileItComesInFromOutside) {
    Enter();
    // Starts at x -476, far outside its own box, and stays there for a while.
    Play().CreateNarrowSpiralShot(-76, 240, 100.0f, angles::kPi, 1);
    Frames(10);
    ASSERT_EQ(All<CEnemySpiralNarrowShot>().size(), 1u);
    // Shows that the bullet is still far out when its state is changed, so its removal comes from
    // the state and not from having moved.
    EXPECT_LT(All<CEnemySpiralNarrowShot>()[0]->x, -280.0f);
    // Once it swings back out, the box applies.
    CEnemySpiralNarrowShot& spiral = *All<CEnemySpiralNarrowShot>()[0];
    // Set by hand to skip the long way in and out. The next frame removes the bullet, so `spiral`
    // must not be used after it.
    spiral.state = CEnemySpiralNarrowShot::Leaving;
    Frame();
    EXPECT_EQ(Play().enemyShots.Count(), 0);
}

TEST_F(OrbitBulletsTest, ANarrowSpiralRingIsThirtySixBulletsFromOneDraw) {
    Enter();
    CRand probe = *Play().patternRand;
    // The start is drawn from half a turn only, 0 to 179 degrees, unlike the full turn of the
    // four-sphere rings.
    const float start = static_cast<float>(probe.Next() % 180) * angles::kDegree;
    Play().CreateNarrowSpiralRing(224, 100, 200.0f, 1);
    const std::vector<CEnemySpiralNarrowShot*> ring = All<CEnemySpiralNarrowShot>();
    ASSERT_EQ(ring.size(), 36u);
    EXPECT_EQ(Play().patternRand->Next(), probe.Next());
    for (int i = 0; i < 36; ++i) {
        // The step is 10 degrees, so 36 bullets close the circle. With a draw of 45 the first
        // stands at 45 degrees and the last at 395, again unwrapped.
        EXPECT_NEAR(ring[i]->angle, 0.17453294f * static_cast<float>(i) + start, 1e-5f);
        EXPECT_FLOAT_EQ(ring[i]->radius, 400.0f);
        EXPECT_EQ(ring[i]->sign, 1);
    }
}

}  // namespace
}  // namespace combattest
