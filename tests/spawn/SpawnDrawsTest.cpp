// How a spawn draws: placement before timers from the pattern generator,
// each enemy of a row its own timer and drop in creation order, the game-mode
// formulas at their edges, the drop sequence and its cursor.
#include <cmath>

#include "enemy/kinds/CEnemy1.h"
#include "enemy/kinds/CEnemy10.h"
#include "enemy/kinds/CEnemy11.h"
#include "enemy/kinds/CEnemy12.h"
#include "enemy/kinds/CEnemy13.h"
#include "enemy/kinds/CEnemy3.h"
#include "enemy/kinds/CEnemy4.h"
#include "enemy/kinds/CEnemy6.h"
#include "enemy/kinds/CEnemy8.h"
#include "enemy/kinds/CEnemyEX8.h"
#include "spawn/ExpectedDrops.h"
#include "spawn/SpawnScene.h"

namespace spawntest {
namespace {

// Tests that predict random values seed the scene's generator and its twin alike, then draw from
// the twin in the order the spawn does. One draw too many, too few or out of order shifts every
// later prediction.
class SpawnDrawsTest : public SpawnScene {};

TEST_F(SpawnDrawsTest, RandomPlacementIgnoresTheCommandsX) {
    Enter();
    // 200 + R(140): anywhere from 61 to 339, whatever x the command gave.
    int lowest = 1000;
    // Both extremes start outside the possible range, so the first prediction replaces them.
    int highest = -1000;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SeedPattern(seed);
        // The remainder takes the sign of the drawn value, so R(140) runs from -139 to 139 and x
        // from 61 to 339.
        const int predicted = 200 + ExpectedRandom(140);
        CEnemy* enemy = SpawnOne<CEnemy1>(1, 0, 0);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(static_cast<int>(enemy->x), predicted);
        EXPECT_EQ(static_cast<int>(enemy->y), 0);
        lowest = std::min(lowest, predicted);
        highest = std::max(highest, predicted);
        Play().enemies.Clear();
    }
    EXPECT_GE(lowest, 61);
    EXPECT_LE(highest, 339);
    // Without negative remainders x could never be below 200.
    EXPECT_LT(lowest, 100) << "the signed remainder never went negative";
}

TEST_F(SpawnDrawsTest, PlacementIsDrawnBeforeTheTimer) {
    Enter();
    SeedPattern(1234);
    // Kind 7: x + R(80), then timerA 0.3 + 0.1 R(4).
    const int x = 100 + ExpectedRandom(80);
    // Has to come after the draw for x: swapping the two would hand each the other's number. R(4)
    // runs from -3 to 3, so the timer lies between 0.0 and 0.6.
    const float timer = 0.3f + 0.1f * static_cast<float>(ExpectedRandom(4));
    auto* enemy = SpawnOne<CEnemy4>(7, 100, 20);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(static_cast<int>(enemy->x), x);
    EXPECT_FLOAT_EQ(enemy->timerA, timer);

    // Kind 106: y + R(80), then its timer.
    SeedPattern(99);
    const int y = 50 + ExpectedRandom(80);
    const float crosserTimer = 0.5f + 0.1f * static_cast<float>(ExpectedRandom(6));
    auto* crosser = SpawnOne<CEnemyEX8>(106, 30, 50);
    ASSERT_NE(crosser, nullptr);
    // Only y is random for this kind; x stays at the commanded 30.
    EXPECT_EQ(static_cast<int>(crosser->x), 30);
    EXPECT_EQ(static_cast<int>(crosser->y), y);
    EXPECT_FLOAT_EQ(crosser->timerA, crosserTimer);

    // Kind 5 draws its y alone: 224 + R(164).
    SeedPattern(5);
    const int faderY = 224 + ExpectedRandom(164);
    auto* fader = SpawnOne<CEnemy3>(5, 60, 0);
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(static_cast<int>(fader->y), faderY);
    // The generators agree here only if the spawn took exactly one draw, so an unexpected timer
    // draw would show.
    EXPECT_EQ(Play().Random(), expected.Next());
}

TEST_F(SpawnDrawsTest, TimerAIsZeroUnlessTheRowGivesOneAndTimerBRowsZeroA) {
    Enter();
    auto* plain = SpawnOne<CEnemy1>(0, 100, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->timerA, 0.0f);

    SeedPattern(8);
    const int x = 200 + ExpectedRandom(140);
    // Drawn second, after x, in the place where other kinds draw timerA.
    const float timerB = 0.5f + 0.1f * static_cast<float>(ExpectedRandom(6));
    auto* stalker = SpawnOne<CEnemy11>(28, 100, 0);
    ASSERT_NE(stalker, nullptr);
    EXPECT_EQ(static_cast<int>(stalker->x), x);
    EXPECT_EQ(stalker->timerA, 0.0f);
    EXPECT_FLOAT_EQ(stalker->timerB, timerB);
}

TEST_F(SpawnDrawsTest, EachEnemyOfARowDrawsItsOwnTimerAndDropInCreationOrder) {
    Enter();
    SeedPattern(4242);
    // Entries 3 and 4 are 0 and 2, so a pair given its drops in the wrong order would fail.
    Play().dropCursor = 3;
    // The two timers are consecutive draws: the fixed corners use none, and drops come from the
    // cursor instead of the generator.
    const float first = 0.5f + 0.1f * static_cast<float>(ExpectedRandom(4));
    const float second = 0.5f + 0.1f * static_cast<float>(ExpectedRandom(4));
    const std::vector<CEnemy*> pair = Spawn(71, 150, 150);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_FLOAT_EQ(pair[0]->timerA, first);
    EXPECT_FLOAT_EQ(pair[1]->timerA, second);
    EXPECT_EQ(pair[0]->dropKind, kDropSequence[3]);
    EXPECT_EQ(pair[1]->dropKind, kDropSequence[4]);
    // Fixed corners, the command's place ignored; the first turns left, the second right.
    EXPECT_EQ(static_cast<int>(pair[0]->x), 0);
    EXPECT_EQ(static_cast<int>(pair[1]->x), 410);
    EXPECT_EQ(static_cast<int>(pair[1]->y), 0);
    EXPECT_EQ(static_cast<CEnemy10*>(pair[0])->side, -1);
    EXPECT_EQ(static_cast<CEnemy10*>(pair[1])->side, 1);
}

TEST_F(SpawnDrawsTest, FormationsPlaceEveryEnemyInCreationOrder) {
    Enter();
    struct Case {
        int kind;
        std::vector<int> xs;
    };
    // Creation order matters as well as place. Kinds 20 and 65 step right from the commanded x of
    // 30, by 50 and by 26. Kinds 60 to 63 are made in mirrored pairs, left then right, whose x
    // values add up to 415: 65 and 350, then 91 and 324.
    const Case cases[] = {
        {11, {88, 133, 178, 223, 268, 313}},
        {20, {30, 80, 130, 180, 230, 280}},
        {30, {80, 330}},
        {60, {65, 350, 91, 324, 117, 298}},
        {61, {143, 272, 169, 246}},
        {62, {195, 220}},
        {63, {78, 337, 143, 272, 104, 311, 169, 246}},
        {65, {30, 56, 82, 108, 134, 160, 186}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        const std::vector<CEnemy*> made = Spawn(c.kind, 30, 12);
        ASSERT_EQ(made.size(), c.xs.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(static_cast<int>(made[i]->x), c.xs[i]) << "enemy " << i;
            EXPECT_EQ(static_cast<int>(made[i]->y), 12);
        }
        Play().enemies.Clear();
    }
}

TEST_F(SpawnDrawsTest, EachEnemyOfKind11TurnsTowardThePlayersSide) {
    Enter();
    PlacePlayer(200.0f, 340.0f);
    const std::vector<CEnemy*> row = Spawn(11, 0, 0);
    ASSERT_EQ(row.size(), 6u);
    // The row stands at 88, 133, 178, 223, 268 and 313. With the player at 200, the first three
    // turn right (1) and the last three left (-1).
    const int sides[] = {1, 1, 1, -1, -1, -1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(static_cast<CEnemy6*>(row[i])->side, sides[i]) << "x " << row[i]->x;
    }
}

TEST_F(SpawnDrawsTest, AimedKindsHeadFromTheirSpawnPointPlus16ToThePlayer) {
    Enter();
    PlacePlayer(200.0f, 300.0f);
    SeedPattern(31);
    const int x = 120 + ExpectedRandom(80);
    auto* enemy = SpawnOne<CEnemy4>(8, 120, 10);
    ASSERT_NE(enemy, nullptr);
    // The aim starts from the x that was drawn, not from the commanded 120, and 26 is the
    // commanded y of 10 plus 16.
    EXPECT_FLOAT_EQ(enemy->moveAngle, Play().AngleToPlayer(static_cast<float>(x + 16), 26.0f));
    EXPECT_EQ(enemy->pattern, CEnemy4::Spent);
}

TEST_F(SpawnDrawsTest, ModeFormulasStepWithTheDifficultyLevel) {
    Enter();
    // Level h = (mode + 1) / 2 for modes 0..4: 0, 1, 1, 2, 2.
    const int levels[] = {0, 1, 1, 2, 2};
    for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        Play().gameMode = mode;
        const float h = static_cast<float>(levels[mode]);
        auto* aimer = SpawnOne<CEnemy4>(7, 100, 0);
        auto* corner = SpawnOne<CEnemy8>(14, 100, 0);
        auto* looper = SpawnOne<CEnemy10>(24, 100, 0);
        auto* stalker = SpawnOne<CEnemy11>(28, 100, 0);
        auto* pairs = SpawnOne<CEnemy4>(29, 100, 0);
        const std::vector<CEnemy*> large = Spawn(30, 100, 0);
        // Stops before a missing enemy is used below; kind 30 must give two, as the second one is
        // read.
        ASSERT_TRUE(aimer && corner && looper && stalker && pairs && large.size() == 2u);
        EXPECT_FLOAT_EQ(aimer->shotInterval, 1.0f - 0.2f * h);
        EXPECT_FLOAT_EQ(corner->shotInterval, 1.2f - 0.2f * h);
        EXPECT_FLOAT_EQ(looper->shotInterval, 1.6f - 0.2f * h);
        EXPECT_FLOAT_EQ(stalker->shotInterval, 1.6f - 0.2f * h);
        EXPECT_FLOAT_EQ(pairs->shotInterval, 1.6f - 0.3f * h);
        // The steepest of the formulas: 1.0, 0.5 and then 0 at level 2.
        EXPECT_FLOAT_EQ(static_cast<CEnemy12*>(large[1])->shotInterval, 1.0f - 0.5f * h);
        // The row follows the mode itself, so modes 1 and 2 differ here although their intervals
        // are equal.
        EXPECT_EQ(aimer->patternRow, mode);
        Play().enemies.Clear();
    }
}

TEST_F(SpawnDrawsTest, TheDropSequenceIsReadInOrderAndWrapsAfterEntry120) {
    Enter();
    Play().dropCursor = 0;
    // Two spawns more than the sequence is long: the last two read entries 0 and 1 again and leave
    // the cursor at 2.
    for (int i = 0; i < kDropSequenceLength + 2; ++i) {
        CEnemy* enemy = SpawnOne<CEnemy1>(0, 100, 0);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->dropKind, kDropSequence[i % kDropSequenceLength]) << "entry " << i;
    }
    EXPECT_EQ(Play().dropCursor, 2);

    // Asks for the last entry directly, to show that the cursor returns to 0 as soon as entry 120
    // is read.
    Play().dropCursor = 120;
    EXPECT_EQ(Play().NextDropKind(), kDropSequence[120]);
    EXPECT_EQ(Play().dropCursor, 0);
    EXPECT_EQ(Play().NextDropKind(), kDropSequence[0]);
}

TEST_F(SpawnDrawsTest, TheFirstEnemyOfAGameDrawsOneOfEntries1To9) {
    Enter();
    // Nothing is spawned here, so this is the cursor as Enter leaves it.
    EXPECT_GE(Play().dropCursor, 1);
    EXPECT_LE(Play().dropCursor, 9);
}

TEST_F(SpawnDrawsTest, Kind74RunsTheFourSpinnersWithoutDrawingDrops) {
    Enter();
    // Entries 17 to 20 are 0, 0, 0 and 2, so the drop of 1 on all four spinners cannot come from
    // the sequence.
    Play().dropCursor = 17;
    // The commanded place appears in none of the expected positions, so this kind ignores it.
    const std::vector<CEnemy*> four = Spawn(74, 222, 111);
    ASSERT_EQ(four.size(), 4u);
    const int xs[] = {70, 340, 20, 380};
    const int ys[] = {0, 0, 200, 200};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(dynamic_cast<CEnemy13*>(four[i]), nullptr);
        EXPECT_EQ(static_cast<int>(four[i]->x), xs[i]);
        EXPECT_EQ(static_cast<int>(four[i]->y), ys[i]);
        EXPECT_EQ(four[i]->dropKind, 1);
    }
    EXPECT_EQ(Play().dropCursor, 17);
}

}  // namespace
}  // namespace spawntest
