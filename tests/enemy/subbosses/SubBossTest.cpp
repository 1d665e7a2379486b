// The sub-bosses in the real play scene: their rows of the spawn table, the
// kill that leaves no parting shots, the stage script's wait that ends with
// the last of them, and the scripts of each, run tick by tick.
#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "enemy/bullets/CEnemyBullet.h"
#include "enemy/subbosses/CEnemySubBoss1.h"
#include "enemy/subbosses/CEnemySubBoss2.h"
#include "enemy/subbosses/CEnemySubBoss3.h"
#include "enemy/subbosses/CEnemySubBoss4.h"
#include "enemy/subbosses/CEnemySubBoss5_1.h"
#include "enemy/subbosses/CEnemySubBoss5_2.h"
#include "play/Angles.h"
#include "play/CRand.h"
#include "play/stage/CShotText.h"
#include "script/TextScramble.h"
#include "services/ImageTable.h"
#include "spawn/ExpectedDrops.h"
#include "spawn/SpawnScene.h"

namespace spawntest {
namespace {

// Runs sub-boss kinds 50 to 55 in a live play scene and checks what each is built with, what its
// death does and how it moves and fires. A test enters the scene in a chosen mode, spawns a kind
// at a given place, steps time in frames of a chosen length and reads the enemies' own fields
// between frames. The firing tests empty the bullet list after each frame, so a count or a list of
// speeds belongs to that frame alone. Where an enemy may leave the field, an object reference
// taken at the start tells whether its plain pointer still holds.
constexpr int kSeq = -1;

class SubBossTest : public SpawnScene {
  protected:
    // One frame of `seconds`, with the bullets it fired taken off the field and counted.
    int FiredIn(double seconds) {
        // Frames takes its length in milliseconds, so 0.02 here makes one frame of 20 ms.
        Frames(1, seconds * 1000.0);
        const int fired = Play().enemyShots.Count();
        // Without this, the next call would count these bullets a second time.
        Play().enemyShots.Clear();
        return fired;
    }
    // The speeds come in the order of the bullet list, and callers rely on that order to read the
    // layers of a volley. The bullets stay on the field, so a caller that wants a volley by itself
    // must clear them afterwards.
    std::vector<int> SpeedsOfBullets() {
        std::vector<int> speeds;
        for (CJikiShot* shot : Bullets()) {
            // The cast is unchecked: it holds only while the bullets on the field are CEnemyBullet
            // objects.
            speeds.push_back(static_cast<CEnemyBullet*>(shot)->speed);
        }
        return speeds;
    }
};

// What one kind should spawn. The lists of types, positions and drops run in parallel, one entry
// per enemy made; the single values hold for each enemy of the kind.
struct SubBossRow {
    int kind;
    std::vector<const std::type_info*> types;
    std::vector<int> xs;
    // For kind 55 this is the first half's sheet and the second half has the next index, so 35
    // stands for 35 and 36. Both enemies of kind 52 share index 31.
    int image;
    int cell;
    int life;
    int speed;
    int score;
    // In the first mode and in the second.
    std::vector<int> dropsFirstMode;
    std::vector<int> dropsSecondMode;
    // Rows that leave this out get the usual box; only kind 55 gives its own.
    HitRect body = {11, 11, 21, 21};
};

TEST_F(SubBossTest, EachKindBuildsItsSubBossesWithTheirCircles) {
    const SubBossRow rows[] = {
        {50, {&typeid(CEnemySubBoss1)}, {150}, 34, 50, 1300, 250, 100000, {kSeq}, {3}},
        {51, {&typeid(CEnemySubBoss2)}, {150}, 34, 50, 7500, 50, 150000, {kSeq}, {3}},
        {52,
         {&typeid(CEnemySubBoss3), &typeid(CEnemySubBoss3)},
         {80, 338},
         31,
         32,
         8000,
         50,
         150000,
         {3, 5},
         {3, 5}},
        {55,
         {&typeid(CEnemySubBoss5_1), &typeid(CEnemySubBoss5_2)},
         {176, 212},
         35,
         60,
         50000,
         100,
         150000,
         {8, 8},
         {8, 8},
         {19, 17, 37, 35}},
    };
    // Image handles are compared below, so the images have to be there.
    EnterWithImages();
    for (int mode : {CShooting::ModeFirst, CShooting::ModeSecond}) {
        Play().gameMode = mode;
        for (const SubBossRow& row : rows) {
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << ", mode " << mode);
            // Puts the shared drop sequence at a known place for each row, so that a drawn drop
            // must be entry 40.
            Play().dropCursor = 40;
            // The x of 150 only shows for the single sub-bosses. Pairs stand at fixed places, such
            // as 80 and 338 for kind 52, while the y of 30 holds for all of them.
            const std::vector<CEnemy*> made = Spawn(row.kind, 150, 30);
            ASSERT_EQ(made.size(), row.types.size());
            const std::vector<int>& drops =
                mode == CShooting::ModeFirst ? row.dropsFirstMode : row.dropsSecondMode;
            for (std::size_t i = 0; i < made.size(); ++i) {
                const CEnemy& enemy = *made[i];
                EXPECT_TRUE(typeid(enemy) == *row.types[i]) << typeid(enemy).name();
                EXPECT_EQ(static_cast<int>(enemy.x), row.xs[i]);
                EXPECT_EQ(static_cast<int>(enemy.y), 30);
                // The pair's halves have sheets of their own.
                EXPECT_EQ(enemy.image,
                          Play().images->Get(row.image + static_cast<int>(i) * (row.kind == 55)));
                EXPECT_EQ(enemy.frameWidth, row.cell);
                EXPECT_EQ(enemy.frameHeight, row.cell);
                EXPECT_EQ(enemy.life, row.life);
                EXPECT_EQ(enemy.speed, row.speed);
                EXPECT_EQ(enemy.killScore, row.score);
                // A row entry of kSeq means the drop comes from the sequence at the cursor; any
                // other entry is the drop itself.
                EXPECT_EQ(enemy.dropKind, drops[i] == kSeq ? kDropSequence[40] : drops[i]);
                EXPECT_EQ(enemy.patternRow, mode);
                EXPECT_EQ(enemy.bodyRect.left, row.body.left);
                EXPECT_EQ(enemy.bodyRect.bottom, row.body.bottom);
                EXPECT_FLOAT_EQ(enemy.timerA, 0.0f);
                const auto& subBoss = static_cast<const CEnemySubBoss&>(enemy);
                ASSERT_NE(subBoss.magicCircle, nullptr);
                EXPECT_EQ(subBoss.magicCircle->image, Play().images->Get(58));
                EXPECT_EQ(subBoss.magicCircle->alpha, 150);
                EXPECT_FLOAT_EQ(subBoss.magicCircle->baseScale, 0.8f);
                EXPECT_FLOAT_EQ(subBoss.magicCircle->angularSpeed, 3.0f);
                // No frame has run yet, so the circle is still at the enemy's centre. Once frames
                // run, the other tests look for it at x + 16.
                EXPECT_EQ(static_cast<int>(subBoss.magicCircle->x), enemy.CentreX());
            }
            // Drawing from the sequence moves the cursor on by one. Kind 50 in the first mode must
            // leave 41; in the second mode its drop is fixed at 3, so the cursor must still be at
            // 40.
            EXPECT_EQ(Play().dropCursor, drops[0] == kSeq ? 41 : 40)
                << "a drop was drawn that the row does not read";
            Play().enemies.Clear();
        }
    }
    // Both of this pair are of one class, so the type check above cannot tell them apart; side
    // can, with 1 for the left one and -1 for the right.
    const std::vector<CEnemy*> pair = Spawn(52, 0, 0);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(static_cast<CEnemySubBoss3*>(pair[0])->side, 1);
    EXPECT_EQ(static_cast<CEnemySubBoss3*>(pair[1])->side, -1);
}

TEST_F(SubBossTest, AShotDownSubBossLeavesNoPartingShotsInTheSecondMode) {
    Enter(CShooting::ModeSecond);
    // An ordinary enemy shot down in this mode leaves its two bullets.
    Play().KillEnemy(AddEnemy(150, 150, 1), CShooting::KilledByShot);
    // Shows that parting shots are on in this mode. Otherwise an empty field after the sub-bosses
    // would prove nothing.
    ASSERT_EQ(Play().enemyShots.Count(), 2);
    Play().enemyShots.Clear();
    for (int kind : {50, 51, 52, 53, 54, 55}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        for (CEnemy* subBoss : Spawn(kind, 150, 150)) {
            Play().KillEnemy(subBoss, CShooting::KilledByShot);
        }
        EXPECT_TRUE(Play().enemies.Empty());
        EXPECT_TRUE(Play().enemyShots.Empty());
    }
}

TEST_F(SubBossTest, TheLastOfThemToBeShotDownEndsAPendingWait) {
    Enter();
    for (int kind : {50, 51, 52, 53, 54, 55}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // The wait has to be started anew for each kind, since the kind before has ended the last
        // one.
        WaitInScript();
        const std::vector<CEnemy*> made = Spawn(kind, 150, 150);
        ASSERT_FALSE(made.empty());
        Frames(2);
        // Stops one short of the end. A kind with one enemy skips the loop; for a pair only the
        // first is killed here, and the script must still be waiting.
        for (std::size_t i = 0; i + 1 < made.size(); ++i) {
            Play().KillEnemy(made[i], CShooting::KilledByShot);
            EXPECT_EQ(Play().stageScript->state, CShotText::Waiting)
                << "the wait ended with one of the pair still there";
        }
        Play().KillEnemy(made.back(), CShooting::KilledByShot);
        EXPECT_EQ(Play().stageScript->state, CShotText::Running);
        EmptyLists();
    }
}

TEST_F(SubBossTest, ClearingTheEnemiesWithThemEndsAPendingWaitAndShutdownIsSafe) {
    Enter();
    WaitInScript();
    Spawn(55, 0, 0);
    // An ordinary enemy goes in the same sweep, so the wait must end with a mixed field too.
    AddEnemy(150, 150, 10);
    Play().KillAllEnemies();
    EXPECT_EQ(Play().stageScript->state, CShotText::Running);
    // Left alive at shutdown, with the script waiting.
    WaitInScript();
    Spawn(52, 0, 0);
    // Nothing is checked after this: the test passes if the scene can be torn down with the pair
    // and the wait still there.
    Frames(2);
}

TEST_F(SubBossTest, TheFirstCyclesThreeFansFromItsMuzzle) {
    Enter(CShooting::ModeSecond);
    auto* subBoss = SpawnOne<CEnemySubBoss1>(50, 150, 121);
    ASSERT_NE(subBoss, nullptr);
    // Past its line at once; it stands and fires every half second.
    EXPECT_EQ(FiredIn(0.02), 0);
    ASSERT_EQ(subBoss->phase, CEnemySubBoss1::Standing);
    EXPECT_EQ(static_cast<int>(subBoss->magicCircle->x), static_cast<int>(subBoss->x) + 16);
    // One expected volley. The bullets of one direction lie next to each other in the list, one
    // per layer, so the first two speeds are the two layers of the first direction.
    struct Volley {
        int directions;
        std::vector<int> speeds;
    };
    // Two layers in the second mode; the third volley is the slow one.
    const Volley volleys[] = {{3, {150, 200}}, {4, {150, 200}}, {4, {80, 130}}, {3, {150, 200}}};
    // The cycle has three volleys, so the fourth must match the first: 3 directions in 2 layers,
    // which is 6 bullets, after two volleys of 8.
    for (const Volley& v : volleys) {
        // One frame as long as the firing interval gives exactly one volley.
        Frames(1, 500.0);
        const std::vector<int> speeds = SpeedsOfBullets();
        ASSERT_EQ(static_cast<int>(speeds.size()), v.directions * 2);
        EXPECT_EQ(speeds[0], v.speeds[0]);
        EXPECT_EQ(speeds[1], v.speeds[1]);
        Play().enemyShots.Clear();
    }
    // 0.3 s is short of the half second between volleys.
    EXPECT_EQ(FiredIn(0.3), 0);
    // Only the first frame moved it: 250 a second for 0.02 s is 5, so it stays at 126.
    EXPECT_EQ(subBoss->y, 121.0f + 250.0f * 0.02f) << "it moved after it stopped";
}

TEST_F(SubBossTest, TheSecondFiresBurstsOfWeavingBulletsWithEightSilentTicks) {
    for (int mode : {CShooting::ModeFirst, CShooting::ModeSecond}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        // The scene is entered afresh for each mode, so the second pass does not inherit the first
        // one's enemy or timers.
        Enter(mode);
        auto* subBoss = SpawnOne<CEnemySubBoss2>(51, 150, 121);
        ASSERT_NE(subBoss, nullptr);
        FiredIn(0.02);
        ASSERT_EQ(subBoss->phase, CEnemySubBoss2::Settling);
        // It settles for a second before it stands: 0.9 s is not enough, and the 0.1 s after it
        // completes the time. Neither frame may fire.
        EXPECT_EQ(FiredIn(0.9), 0);
        EXPECT_EQ(FiredIn(0.1), 0);
        ASSERT_EQ(subBoss->phase, CEnemySubBoss2::Standing);
        // A frame of one tick each.
        std::string pattern;
        for (int tick = 0; tick < 40; ++tick) {
            // Only exactly one bullet counts as a shot. Two in a tick would show as a dot and
            // break the pattern as surely as none.
            pattern += FiredIn(0.06) == 1 ? '*' : '.';
        }
        // A mode of 0 gives 7 shots and 8 silent ticks, a cycle of 15; a mode of 1 gives 10 and 8,
        // a cycle of 18. Three cycles make at least 45 ticks, enough to cut the 40 observed ones
        // from.
        const std::string cycle = std::string(3 * mode + 7, '*') + std::string(8, '.');
        EXPECT_EQ(pattern, (cycle + cycle + cycle).substr(0, 40));
    }
}

TEST_F(SubBossTest, TheThirdPairRunsItsRectangleEachFromItsOwnSide) {
    Enter();
    const std::vector<CEnemy*> pair = Spawn(52, 0, 0);
    ASSERT_EQ(pair.size(), 2u);
    auto* left = static_cast<CEnemySubBoss3*>(pair[0]);
    const ObjectRef<CEnemy> leftRef = left->Ref();
    const ObjectRef<CEnemy> rightRef = pair[1]->Ref();
    // The corners the left one reaches, in order: top right, bottom right, bottom left, top left.
    std::vector<int> phases;
    // y grows downward, so the lowest point reached is the largest y.
    float lowest = 0.0f;
    float rightmost = 0.0f;
    int bullets = 0;
    // Eight entries are one full lap and the return to its first phase. The limit of 1500 frames,
    // 30 s, keeps a stuck enemy from hanging the test.
    for (int frame = 0; frame < 1500 && phases.size() < 8; ++frame) {
        bullets += FiredIn(0.02);
        // Only changes are noted, so the list becomes the route without the frames spent in each
        // phase.
        if (phases.empty() || phases.back() != left->phase) {
            phases.push_back(left->phase);
        }
        lowest = std::max(lowest, left->y);
        rightmost = std::max(rightmost, left->x);
        ASSERT_TRUE(leftRef && rightRef) << "one of the pair left the field";
    }
    using B = CEnemySubBoss3;
    EXPECT_EQ(phases, (std::vector<int>{B::Entering, B::GatheringTop, B::CrossingTop,
                                        B::DescendingFar, B::GatheringBottom, B::CrossingBottom,
                                        B::ClimbingOwn, B::Entering}));
    EXPECT_GT(lowest, 372.0f);
    EXPECT_GT(rightmost, 330.0f);
    EXPECT_GT(bullets, 50);
    // Mirrored: the right one went the other way round.
    EXPECT_EQ(static_cast<CEnemySubBoss3*>(pair[1])->phase, left->phase);
}

TEST_F(SubBossTest, TheFourthComesOnTheSecondSheetFromEitherSide) {
    EnterWithImages(CShooting::ModeSecond);
    ASSERT_GE(Play().stageSheet2, 0) << "the stage's second sheet did not load";
    // What differs between the two kinds: the side it works from, its drop, and the leg, target
    // and sprite row it sets off with.
    struct Case {
        int kind;
        int side;
        int drop;
        int firstLeg;
        int targetX;
        int row;
    };
    const Case cases[] = {{53, 1, 5, CEnemySubBoss4::ToRight, 314, 1},
                          {54, -1, 4, CEnemySubBoss4::ToLeft, 100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        auto* subBoss = SpawnOne<CEnemySubBoss4>(c.kind, 200, 0);
        ASSERT_NE(subBoss, nullptr);
        EXPECT_EQ(subBoss->image, Play().stageSheet2);
        EXPECT_EQ(subBoss->frameWidth, 55);
        EXPECT_EQ(subBoss->frameHeight, 60);
        EXPECT_EQ(subBoss->life, 12000);
        EXPECT_EQ(subBoss->speed, 270);
        EXPECT_EQ(subBoss->killScore, 200000);
        EXPECT_EQ(subBoss->dropKind, c.drop);
        EXPECT_EQ(subBoss->side, c.side);
        ASSERT_NE(subBoss->magicCircle, nullptr);
        // The step, the target and the row of attacks are only looked at after a frame has run.
        Frames(1);
        EXPECT_EQ(subBoss->step, CEnemySubBoss4::Shuttle);
        EXPECT_EQ(subBoss->subState, c.firstLeg);
        EXPECT_EQ(subBoss->targetX, c.targetX);
        EXPECT_EQ(subBoss->targetY, 111);
        EXPECT_EQ(subBoss->frameY, c.row);
        // The row is drawn at random, so only its range can be checked here.
        EXPECT_TRUE(subBoss->actionRow >= 1 && subBoss->actionRow <= 3) << subBoss->actionRow;
        // The circle sits under its muzzle.
        EXPECT_EQ(static_cast<int>(subBoss->magicCircle->x), static_cast<int>(subBoss->x) + 16);
        EmptyLists();
    }
}

TEST_F(SubBossTest, TheFourthOnAMinusOneDrawUsesRowOneAndRainsOnItsFirstTraverse) {
    Enter();
    // A seed whose first draw leaves -1 modulo 2.
    std::uint32_t seed = 1;
    // In C++ the remainder takes the sign of the dividend, so an odd negative draw gives -1 and
    // not 1. Seeds are tried upward until the first draw is such a number.
    while (CRand(seed).Next() % 2 != -1) {
        ++seed;
    }
    // Seeding comes before the spawn, so that the draw which picks the row of attacks is the one
    // searched for.
    SeedPattern(seed);
    auto* subBoss = SpawnOne<CEnemySubBoss4>(53, 100, 0);
    ASSERT_NE(subBoss, nullptr);
    Frames(1);
    EXPECT_EQ(subBoss->actionRow, 1);
    ASSERT_EQ(subBoss->subState, CEnemySubBoss4::ToRight);
    // The first traverse: four volleys of straight rain, one bullet per layer.
    std::vector<int> volleys;
    int frames = 0;
    // The bullets are read before the next frame is run, so those fired in the very first frame
    // are looked at as well.
    while (subBoss->subState == CEnemySubBoss4::ToRight && frames < 500) {
        for (CJikiShot* shot : Bullets()) {
            EXPECT_FLOAT_EQ(static_cast<CEnemyBullet*>(shot)->angle, angles::kDown);
        }
        const std::vector<int> speeds = SpeedsOfBullets();
        // A frame with bullets adds one entry however many it fired, so the list has one speed per
        // volley.
        if (!speeds.empty()) {
            volleys.push_back(speeds.front());
        }
        Play().enemyShots.Clear();
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(volleys, (std::vector<int>{300, 300, 300, 300}));
    EXPECT_EQ(subBoss->subState, CEnemySubBoss4::RestingRight);
    // Finishing a traverse moves on to the next column of the row.
    EXPECT_EQ(subBoss->actionCol, 1);
    EXPECT_EQ(subBoss->frameY, 0);
    // It rests 1.2 s, then sets off left along its own line.
    Frames(60);
    EXPECT_EQ(subBoss->subState, CEnemySubBoss4::RestingRight);
    // Sixty frames of 20 ms come to just 1.2 s; two more put the time clearly past it.
    Frames(2);
    EXPECT_EQ(subBoss->subState, CEnemySubBoss4::ToLeft);
    EXPECT_EQ(subBoss->targetX, 100);
    // The way back aims at its own present height, cut to a whole number, and not at the 111 of
    // the first leg.
    EXPECT_EQ(subBoss->targetY, static_cast<int>(subBoss->y));
}

TEST_F(SubBossTest, TheFourthShuttlesThroughItsWholeRowOfAttacks) {
    Enter(CShooting::ModeSecond);
    auto* subBoss = SpawnOne<CEnemySubBoss4>(54, 260, 0);
    ASSERT_NE(subBoss, nullptr);
    int traverses = 0;
    int bullets = 0;
    int lastLeg = -1;
    for (int frame = 0; frame < 6000 && traverses < 8; ++frame) {
        bullets += FiredIn(0.02);
        if (subBoss->subState != lastLeg) {
            lastLeg = subBoss->subState;
            // The comparison adds 1 when the new leg is a rest at either end, so a traverse is
            // counted once, as it finishes.
            traverses +=
                lastLeg == CEnemySubBoss4::RestingLeft || lastLeg == CEnemySubBoss4::RestingRight;
        }
        // Once on its line it keeps to it, between its two ends.
        if (frame > 100) {
            // The first 100 frames, 2 s, are left for the way in from the top.
            ASSERT_NEAR(subBoss->y, 111.0f, 8.0f);
            // The ends are 100 and 314, each with 8 to spare.
            ASSERT_TRUE(subBoss->x > 92.0f && subBoss->x < 322.0f) << subBoss->x;
        }
    }
    EXPECT_EQ(traverses, 8);
    // After eight traverses the column must have come round to the start of the row again.
    EXPECT_EQ(subBoss->actionCol, 0) << "a traverse is one column of the row";
    EXPECT_GT(bullets, 8 * 4);
}

TEST_F(SubBossTest, TheFifthPairLightsItsCirclesOnlyFromItsCrossingOnAndLeavesUpward) {
    Enter();
    WaitInScript();
    const std::vector<CEnemy*> pair = Spawn(55, 0, 100);
    ASSERT_EQ(pair.size(), 2u);
    auto* left = static_cast<CEnemySubBoss5_1*>(pair[0]);
    auto* right = static_cast<CEnemySubBoss5_2*>(pair[1]);
    const ObjectRef<CEnemy> leftRef = left->Ref();
    const ObjectRef<CEnemy> rightRef = pair[1]->Ref();
    std::vector<int> leftPhases;
    std::vector<int> rightPhases;
    int frames = 0;
    int gifts = 0;
    // Runs until both halves are gone, or for 60 s at most.
    while ((leftRef || rightRef) && frames < 3000) {
        for (CEnemySubBoss5* half :
             {static_cast<CEnemySubBoss5*>(left), static_cast<CEnemySubBoss5*>(right)}) {
            const ObjectRef<CEnemy>& ref = half == left ? leftRef : rightRef;
            // One half may leave before the other; its pointer must not be followed after that.
            if (!ref) {
                continue;
            }
            std::vector<int>& phases = half == left ? leftPhases : rightPhases;
            if (phases.empty() || phases.back() != half->phase) {
                phases.push_back(half->phase);
            }
            // The comparison relies on the phases being numbered in the order of the route, with
            // only entering and standing before the crossing.
            EXPECT_EQ(half->ShowsCircle(), half->phase >= CEnemySubBoss5::Crossing)
                << "phase " << half->phase;
        }
        // The count is not needed; the call steps the frame and keeps bullets from piling up.
        FiredIn(0.02);
        // Items may not stay on the field, so the largest number seen at once is kept.
        gifts = std::max(gifts, Play().items.Count());
        ++frames;
    }
    const std::vector<int> route = {CEnemySubBoss5::Entering, CEnemySubBoss5::Standing,
                                    CEnemySubBoss5::Crossing, CEnemySubBoss5::Flanking,
                                    CEnemySubBoss5::Leaving};
    EXPECT_EQ(leftPhases, route);
    EXPECT_EQ(rightPhases, route);
    // Four power items and four point items as they set off across.
    EXPECT_EQ(gifts, 8);
    // Ten seconds standing, fifteen flanking, the way down and across and up: well under a minute.
    EXPECT_GT(frames, 25 * 50);
    // At 50 frames a second the bounds are 25 s and 40 s.
    EXPECT_LT(frames, 40 * 50);
    // The length reads 100 during the first wait, and 200 once the script has gone on to its next
    // one.
    EXPECT_EQ(WaitLength(), 200) << "leaving the field did not end the wait";
}

}  // namespace
}  // namespace spawntest
