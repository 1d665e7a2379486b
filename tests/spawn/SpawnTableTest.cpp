// The spawn table through the real play scene: every enemy kind builds its
// row (class, sprite, numbers, drop), empty and out-of-range kinds build
// nothing, and the emitter kinds set one emitter going.
#include <climits>
#include <typeinfo>

#include "effect/CItemBase.h"
#include "effect/emitters/CCrossPuchiShotEffect.h"
#include "effect/emitters/CPuchiShotEffect.h"
#include "effect/emitters/CSerialPuchiShotEffect.h"
#include "enemy/kinds/CEnemy1.h"
#include "enemy/kinds/CEnemy10.h"
#include "enemy/kinds/CEnemy11.h"
#include "enemy/kinds/CEnemy12.h"
#include "enemy/kinds/CEnemy13.h"
#include "enemy/kinds/CEnemy14.h"
#include "enemy/kinds/CEnemy15.h"
#include "enemy/kinds/CEnemy17.h"
#include "enemy/kinds/CEnemy2.h"
#include "enemy/kinds/CEnemy3.h"
#include "enemy/kinds/CEnemy4.h"
#include "enemy/kinds/CEnemy5.h"
#include "enemy/kinds/CEnemy6.h"
#include "enemy/kinds/CEnemy7.h"
#include "enemy/kinds/CEnemy8.h"
#include "enemy/kinds/CEnemy9.h"
#include "enemy/kinds/CEnemyEX1.h"
#include "enemy/kinds/CEnemyEX2.h"
#include "enemy/kinds/CEnemyEX3.h"
#include "enemy/kinds/CEnemyEX4.h"
#include "enemy/kinds/CEnemyEX5.h"
#include "enemy/kinds/CEnemyEX6.h"
#include "enemy/kinds/CEnemyEX7.h"
#include "enemy/kinds/CEnemyEX8.h"
#include "enemy/kinds/CEnemyEX9.h"
#include "enemy/kinds/CEnemyYukkuri4.h"
#include "services/ImageTable.h"
#include "spawn/ExpectedDrops.h"
#include "spawn/SpawnScene.h"

namespace spawntest {
namespace {

// Stands in the drop column for rows whose drop is read from kDropSequence at the play's
// dropCursor. The literal drops in the table run from 1 to 7, so -1 cannot be mistaken for one of
// them.
constexpr int kSeq = -1;

// What one spawn of a kind must produce. The rows of kRows fill these fields by position, so
// moving or inserting a field shifts the numbers after it, often without a compile error because
// so many are plain ints.
struct KindRow {
    int kind;
    // How many enemies a single spawn call must give; kind 23, for example, brings in twelve. All
    // of them are checked against the same row.
    int count;
    // A reference is enough here, because type_info objects cannot be copied and live until the
    // program ends.
    const std::type_info& type;
    // An index into the image table rather than an image itself. It is looked up when the row is
    // checked, since the images are only loaded once the scene has been entered.
    int image;
    // The sprite cells are square, so this one number is expected as both frameWidth and
    // frameHeight.
    int cell;
    // The sheet row of the first enemy; the later ones add rowStep to it.
    int row;
    int life;
    int speed;
    int score;
    // Either an exact drop kind or kSeq. The choice also fixes how far dropCursor may move: not at
    // all for an exact kind, one step per enemy for kSeq.
    int drop;
    int explosion;
    // patternRow 0 instead of the game mode.
    bool fixedRow = false;
    // The default serves the rows that leave it out; kinds 79 and 80 override it. The shot
    // rectangle has no column of its own, as it is derived from this one by a margin of 5.
    HitRect body = {11, 11, 21, 21};
    // Each next enemy of the row shows the next sheet row.
    int rowStep = 0;
};

// clang-format off
const KindRow kRows[] = {
    {0, 1, typeid(CEnemy1), 24, 32, 0, 100, 100, 3000, kSeq, 1},
    {1, 1, typeid(CEnemy1), 24, 32, 0, 100, 100, 3000, kSeq, 1},
    {2, 1, typeid(CEnemy1), 24, 32, 0, 100, 300, 5000, 1, 1},
    {3, 1, typeid(CEnemy2), 26, 32, 0, 100, 250, 8000, kSeq, 1},
    {4, 1, typeid(CEnemy2), 26, 32, 0, 100, 250, 8000, kSeq, 1},
    {5, 1, typeid(CEnemy3), 24, 32, 2, 120, 250, 4000, 2, 3},
    {6, 1, typeid(CEnemy3), 24, 32, 2, 120, 250, 4000, 2, 3},
    {7, 1, typeid(CEnemy4), 24, 32, 1, 150, 180, 3000, kSeq, 2},
    {8, 1, typeid(CEnemy4), 24, 32, 1, 150, 180, 3000, kSeq, 2},
    {9, 1, typeid(CEnemy5), 24, 32, 3, 500, 130, 5000, kSeq, 1},
    {10, 1, typeid(CEnemy6), 24, 32, 0, 350, 100, 4000, kSeq, 1},
    {11, 6, typeid(CEnemy6), 24, 32, 0, 350, 100, 4000, kSeq, 1},
    {12, 1, typeid(CEnemy7), 24, 32, 1, 300, 200, 3000, kSeq, 2},
    {13, 1, typeid(CEnemy7), 24, 32, 1, 300, 200, 3000, kSeq, 2},
    {14, 1, typeid(CEnemy8), 28, 32, 0, 200, 180, 3000, kSeq, 1},
    {15, 1, typeid(CEnemy8), 28, 32, 0, 200, 180, 3000, kSeq, 1},
    {16, 1, typeid(CEnemy8), 28, 32, 0, 200, 180, 3000, kSeq, 1},
    {17, 1, typeid(CEnemy8), 28, 32, 0, 200, 180, 3000, kSeq, 1},
    {18, 1, typeid(CEnemy14), 30, 32, 0, 800000, 80, 6000, 1, 2},
    {19, 1, typeid(CEnemy14), 32, 32, 0, 800000, 200, 6000, 1, 2},
    {20, 6, typeid(CEnemy14), 30, 32, 0, 800000, 80, 6000, 1, 2},
    {21, 6, typeid(CEnemy14), 32, 32, 0, 800000, 200, 6000, 1, 2},
    {22, 1, typeid(CEnemy9), 24, 32, 2, 200, 150, 4000, kSeq, 3},
    {23, 12, typeid(CEnemy9), 24, 32, 2, 200, 150, 4000, kSeq, 3},
    {24, 1, typeid(CEnemy10), 27, 32, 0, 300, 200, 3000, kSeq, 2},
    {25, 1, typeid(CEnemy10), 27, 32, 0, 300, 200, 3000, kSeq, 2},
    {26, 1, typeid(CEnemy10), 27, 32, 0, 300, 200, 3000, kSeq, 2},
    {27, 1, typeid(CEnemy10), 27, 32, 0, 300, 200, 3000, kSeq, 2},
    {28, 1, typeid(CEnemy11), 24, 32, 3, 800, 80, 5000, kSeq, 1},
    {29, 1, typeid(CEnemy4), 24, 32, 1, 200, 180, 3000, kSeq, 2},
    {30, 2, typeid(CEnemy12), 34, 32, 1, 1200, 150, 8000, kSeq, 1},
    {31, 1, typeid(CEnemy13), 27, 32, 0, 200, 250, 3000, 1, 2},
    {32, 1, typeid(CEnemy13), 27, 32, 0, 200, 250, 3000, 1, 2},
    {33, 1, typeid(CEnemy13), 27, 32, 0, 200, 250, 3000, 1, 2},
    {34, 1, typeid(CEnemy13), 27, 32, 0, 200, 250, 3000, 1, 2},
    {35, 1, typeid(CEnemy1), 24, 32, 0, 100, 100, 5000, 1, 1},
    {36, 1, typeid(CEnemy5), 24, 32, 3, 500, 140, 5000, kSeq, 1},
    {37, 1, typeid(CEnemy3), 24, 32, 2, 120, 250, 4000, 2, 3},
    {38, 1, typeid(CEnemy3), 24, 32, 2, 120, 250, 4000, 2, 3},
    {60, 6, typeid(CEnemy15), 31, 32, 0, 2000, 250, 5000, 3, 1},
    {61, 4, typeid(CEnemy15), 31, 32, 0, 2000, 250, 5000, 3, 1},
    {62, 2, typeid(CEnemy15), 31, 32, 0, 2000, 250, 5000, 3, 1},
    {63, 8, typeid(CEnemy15), 31, 32, 0, 2000, 250, 5000, 3, 1},
    {64, 6, typeid(CEnemy15), 31, 32, 0, 2000, 250, 5000, 3, 1},
    {65, 7, typeid(CEnemy15), 31, 32, 0, 2000, 250, 5000, 3, 1},
    {69, 1, typeid(CEnemy17), 24, 32, 0, 2000, 160, 2000, kSeq, 1},
    {70, 1, typeid(CEnemy4), 24, 32, 1, 200, 180, 3000, 2, 2},
    {71, 2, typeid(CEnemy10), 27, 32, 0, 300, 250, 3000, kSeq, 2},
    {72, 2, typeid(CEnemy10), 27, 32, 0, 300, 250, 3000, kSeq, 2},
    {73, 1, typeid(CEnemy11), 24, 32, 3, 1200, 80, 5000, kSeq, 1},
    {75, 1, typeid(CEnemyEX1), 24, 32, 1, 400, 160, 2000, 3, 1, true},
    {76, 1, typeid(CEnemyEX1), 24, 32, 0, 400, 160, 2000, 3, 1, true},
    {77, 1, typeid(CEnemyEX2), 28, 32, 0, 200, 250, 3000, kSeq, 2},
    {78, 1, typeid(CEnemyEX2), 28, 32, 0, 200, 250, 3000, kSeq, 2},
    {79, 1, typeid(CEnemyEX3), 24, 32, 2, 200, 120, 3000, kSeq, 1, true, {21, 21, 31, 31}},
    {80, 1, typeid(CEnemyEX3), 24, 32, 2, 200, 120, 3000, kSeq, 1, true, {21, 21, 31, 31}},
    {81, 1, typeid(CEnemyEX4), 34, 50, 0, 2000, 160, 8000, 6, 1, true},
    {82, 1, typeid(CEnemyEX4), 34, 50, 0, 2000, 160, 8000, 6, 1, true},
    {83, 1, typeid(CEnemyEX5), 34, 50, 1, 15000, 160, 18000, 7, 1, true},
    {84, 1, typeid(CEnemyEX6), 24, 32, 0, 400, 120, 2000, kSeq, 1, true},
    {85, 1, typeid(CEnemyEX6), 24, 32, 0, 400, 120, 2000, kSeq, 1, true},
    {86, 1, typeid(CEnemyEX7), 27, 32, 0, 800, 250, 3000, kSeq, 2},
    {87, 1, typeid(CEnemyEX7), 27, 32, 0, 800, 250, 3000, kSeq, 2},
    {88, 1, typeid(CEnemyYukkuri1), 33, 48, 0, 100, 100, 5000, 1, 1},
    {89, 1, typeid(CEnemyYukkuri1), 33, 48, 1, 100, 100, 5000, 1, 1},
    {90, 1, typeid(CEnemyYukkuri2), 33, 48, 2, 500, 140, 5000, kSeq, 1},
    {91, 1, typeid(CEnemyYukkuri2), 33, 48, 3, 500, 140, 5000, kSeq, 1},
    {92, 1, typeid(CEnemyYukkuri3), 33, 48, 5, 120, 250, 4000, 2, 3},
    {93, 1, typeid(CEnemyYukkuri3), 33, 48, 4, 120, 250, 4000, 2, 3},
    {94, 1, typeid(CEnemyYukkuri4), 33, 48, 2, 150, 180, 3000, 2, 2},
    {95, 1, typeid(CEnemyYukkuri4), 33, 48, 3, 150, 180, 3000, 2, 2},
    {96, 2, typeid(CEnemyYukkuri5), 33, 48, 4, 200, 250, 3000, kSeq, 2, false, {11, 11, 21, 21}, 1},
    {97, 2, typeid(CEnemyYukkuri5), 33, 48, 4, 200, 250, 3000, kSeq, 2, false, {11, 11, 21, 21}, 1},
    {98, 1, typeid(CEnemyYukkuri6), 33, 48, 0, 1200, 80, 5000, kSeq, 1},
    {99, 1, typeid(CEnemyYukkuri6), 33, 48, 1, 1200, 80, 5000, kSeq, 1},
    {100, 1, typeid(CEnemyYukkuri7), 33, 48, 2, 100, 250, 3000, 1, 2},
    {101, 1, typeid(CEnemyYukkuri7), 33, 48, 3, 100, 250, 3000, 1, 2},
    {102, 1, typeid(CEnemyYukkuri7), 33, 48, 4, 100, 250, 3000, 1, 2},
    {103, 1, typeid(CEnemyYukkuri7), 33, 48, 5, 100, 250, 3000, 1, 2},
    {104, 1, typeid(CEnemy17), 33, 48, 0, 1200, 160, 2000, 3, 1},
    {105, 1, typeid(CEnemy17), 33, 48, 1, 1200, 160, 2000, 3, 1},
    {106, 1, typeid(CEnemyEX8), 24, 32, 0, 1200, 100, 3000, kSeq, 1, true},
    {107, 1, typeid(CEnemyEX8), 24, 32, 0, 1200, 100, 3000, kSeq, 1, true},
    {108, 1, typeid(CEnemyEX9), 24, 32, 1, 800, 160, 2000, 2, 1, true},
    {109, 1, typeid(CEnemyEX10), 24, 32, 2, 600, 160, 2000, 1, 1, true},
};
// clang-format on

class SpawnTableTest : public SpawnScene {};

// Spawns the kinds one after another in a single scene. The drop cursor is reset before each row
// and the enemy list is emptied after it, so no row depends on those before it.
TEST_F(SpawnTableTest, EveryEnemyKindBuildsItsRow) {
    // An extra mode, so that the game-mode row (2) differs from the fixed row 0.
    EnterWithImages(CShooting::ModeExtra1);
    // If loading failed, different indices could give the same image and the image checks below
    // would pass for a wrong index. Two sheets that must differ are compared first to rule that
    // out.
    ASSERT_NE(Play().images->Get(24), Play().images->Get(33)) << "the sprites did not load";
    for (const KindRow& row : kRows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind);
        // Any start will do as long as the drop check below uses the same number. Without the
        // reset, each row's expected drops would depend on how many the earlier rows had drawn.
        Play().dropCursor = 40;
        const std::vector<CEnemy*> made = Spawn(row.kind, 150, 40);
        // This has to stop the test rather than just record a failure: the loop below indexes made
        // up to row.count and would read past its end if fewer enemies came.
        ASSERT_EQ(static_cast<int>(made.size()), row.count);
        for (int i = 0; i < row.count; ++i) {
            const CEnemy& enemy = *made[i];
            // typeid on a reference to a polymorphic object gives its exact class, so a subclass
            // of the expected enemy fails here, where a dynamic_cast would let it through.
            EXPECT_TRUE(typeid(enemy) == row.type) << typeid(enemy).name();
            EXPECT_EQ(enemy.image, Play().images->Get(row.image));
            EXPECT_EQ(enemy.frameWidth, row.cell);
            EXPECT_EQ(enemy.frameHeight, row.cell);
            // With kind 96 the row is 4 and the step 1, so its two enemies must show sheet rows 4
            // and 5. With the default step of 0 the whole group shares one row.
            EXPECT_EQ(enemy.frameY, row.row + row.rowStep * i);
            EXPECT_EQ(enemy.life, row.life);
            EXPECT_EQ(enemy.speed, row.speed);
            EXPECT_EQ(enemy.killScore, row.score);
            // Enemies take the sequence in the order they are made. Kind 11 makes six of them,
            // which must hold entries 40 to 45; kind 2 must hold drop 1 whatever the sequence
            // says.
            EXPECT_EQ(enemy.dropKind, row.drop == kSeq ? kDropSequence[40 + i] : row.drop);
            EXPECT_EQ(enemy.explosionKind, row.explosion);
            // Kind 75 has fixedRow set and must hold 0, while kind 0 must follow the mode entered
            // above. In a mode whose value is 0 the two cases could not be told apart.
            EXPECT_EQ(enemy.patternRow, row.fixedRow ? 0 : CShooting::ModeExtra1);
            EXPECT_EQ(enemy.bodyRect.left, row.body.left);
            EXPECT_EQ(enemy.bodyRect.bottom, row.body.bottom);
            // The shot rectangle reaches 5 further out than the body: the default body's left 11
            // and bottom 21 become 6 and 26, and for kind 79 the values 21 and 31 become 16 and
            // 36.
            EXPECT_EQ(enemy.shotRect.left, row.body.left - 5);
            EXPECT_EQ(enemy.shotRect.bottom, row.body.bottom + 5);
        }
        // Kind 23 must leave the cursor at 52 after twelve draws, and kind 18 must leave it at 40.
        // A stray draw matters even when the enemy's own drop is right, because it shifts the
        // drops of whatever spawns next.
        EXPECT_EQ(Play().dropCursor, row.drop == kSeq ? 40 + row.count : 40)
            << "a drop was drawn that the row does not read";
        // The pointers in made belong to this pass only and are not used after this.
        Play().enemies.Clear();
    }
}

TEST_F(SpawnTableTest, EmptyAndOutOfRangeKindsCreateNothing) {
    Enter();
    // INT_MIN and INT_MAX would expose a bound checked on one side only, or index arithmetic that
    // overflows. 39, 48 and 49 are gaps: 38 makes an enemy, and 40 to 47 are the emitters.
    std::vector<int> kinds = {-1, -200, INT_MIN, 200, 1000, INT_MAX, 39, 48, 49};
    // These lie just below 60, where the table's CEnemy15 groups begin.
    for (int kind = 56; kind <= 59; ++kind) {
        kinds.push_back(kind);
    }
    // The stretch between 109, the last kind in the table, and 120, the first credit line.
    for (int kind = 110; kind <= 119; ++kind) {
        kinds.push_back(kind);
    }
    // Everything after the title line, 129, up to the 200 already in the list.
    for (int kind = 130; kind <= 199; ++kind) {
        kinds.push_back(kind);
    }
    // Sets the play's generator and the scene's expected copy to the same point, so that they give
    // equal values for as long as neither draws more than the other.
    SeedPattern(77);
    const int cursor = Play().dropCursor;
    for (int kind : kinds) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // The position is the one the table test uses, so only the kind can be the reason that
        // nothing appears.
        Play().SpawnEnemy(kind, 150, 40);
        // Nothing is cleared between kinds. An enemy left by one of them makes the following kinds
        // fail too, so the first kind reported is the one to look at.
        EXPECT_TRUE(Play().enemies.Empty());
        EXPECT_TRUE(Play().effects.Empty());
        EXPECT_TRUE(Play().enemyShots.Empty());
    }
    EXPECT_EQ(Play().dropCursor, cursor);
    // One comparison after the loop covers the whole list: a draw by any of these kinds would
    // leave the play's generator ahead of the expected one.
    EXPECT_EQ(Play().Random(), expected.Next()) << "an empty slot drew from the pattern generator";
}

// The class of the effect found decides how the table's number is read, so a wrong class shows up
// as a wrong number as well.
TEST_F(SpawnTableTest, EmitterKindsSetOneEmitterGoingAndNoEnemy) {
    Enter(CShooting::ModeSecond);
    struct Emitter {
        int kind;
        // Puchi type, or -1 for the serial emitter, or 10 + variant for the cross.
        int what;
    };
    // Kind 42 with 10 means a cross of variant 0, and 44 with 12 one of variant 2. Kinds 45 and 47
    // both give puchi type 7.
    const Emitter emitters[] = {{40, 0},  {41, -1}, {42, 10}, {43, 11},
                                {44, 12}, {45, 7},  {46, 6},  {47, 7}};
    for (const Emitter& e : emitters) {
        SCOPED_TRACE(testing::Message() << "kind " << e.kind);
        Play().SpawnEnemy(e.kind, 120, 60);
        // Head is dereferenced just below, so an empty list has to end the test here.
        ASSERT_EQ(Play().effects.Count(), 1);
        EXPECT_TRUE(Play().enemies.Empty());
        CEffect* effect = Play().effects.Head();
        EXPECT_EQ(static_cast<int>(effect->x), 120);
        EXPECT_EQ(static_cast<int>(effect->y), 60);
        EXPECT_EQ(effect->width, 10);
        // A cross of variant 0 made for kind 40 would go to the second branch and compare 10 with
        // 0, so it could not pass unnoticed.
        if (auto* puchi = dynamic_cast<CPuchiShotEffect*>(effect)) {
            EXPECT_EQ(puchi->type, e.what);
            EXPECT_EQ(puchi->mode, CShooting::ModeSecond);
            EXPECT_EQ(puchi->image, Play().bulletImages->Get(0));
        } else if (auto* cross = dynamic_cast<CCrossPuchiShotEffect*>(effect)) {
            EXPECT_EQ(10 + cross->variant, e.what);
            EXPECT_EQ(cross->speed, 50);
        } else {
            // Whatever is neither puchi nor cross must be the serial emitter, and the -1 allows
            // that for kind 41 alone.
            EXPECT_NE(dynamic_cast<CSerialPuchiShotEffect*>(effect), nullptr);
            EXPECT_EQ(e.what, -1);
            EXPECT_EQ(effect->speed, 50);
        }
        Play().effects.Clear();
    }
}

// The number given to PlaceItem is not the item's own kind constant but is mapped to one: 0 and 1
// both give the power-up.
TEST_F(SpawnTableTest, ItemKindsPlaceTheirItemAndUnknownKindsNothing) {
    Enter();
    struct Placement {
        int kind;
        int item;
    };
    const Placement placements[] = {{0, CItemBase::KindPowUp},       {1, CItemBase::KindPowUp},
                                    {2, CItemBase::KindLifeRecover}, {4, CItemBase::KindBombGageUp},
                                    {5, CItemBase::KindScoreUp},     {6, CItemBase::KindScoreUpS}};
    for (const Placement& p : placements) {
        SCOPED_TRACE(testing::Message() << "item kind " << p.kind);
        Play().PlaceItem(p.kind, 140, 90);
        ASSERT_EQ(Play().items.Count(), 1);
        EXPECT_EQ(Play().items.Head()->kind, p.item);
        EXPECT_EQ(static_cast<int>(Play().items.Head()->x), 140);
        EXPECT_EQ(static_cast<int>(Play().items.Head()->y), 90);
        Play().items.Clear();
    }
    // 3 is a gap between known kinds and 7 comes right after the last one. The list was emptied at
    // the end of the loop above, so anything found here was placed by these calls.
    for (int kind : {3, 7, -1, 100, INT_MIN}) {
        Play().PlaceItem(kind, 140, 90);
        EXPECT_TRUE(Play().items.Empty()) << "item kind " << kind;
    }
}

}  // namespace
}  // namespace spawntest
