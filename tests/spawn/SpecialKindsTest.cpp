// The kinds that do not follow the common recipe: the sweeping stars, which
// take a bullet image and draw it at random, and the credit-line letters.
#include "enemy/bullets/CEnemyBullet.h"
#include "enemy/kinds/CEnemy16.h"
#include "enemy/kinds/CEnemyEnd.h"
#include "play/Angles.h"
#include "services/ImageTable.h"
#include "spawn/SpawnScene.h"

namespace spawntest {
namespace {

class SpecialKindsTest : public SpawnScene {};

// The name's range follows from the draw: R(4) gives -3 to 3, and added to 18 that makes bullet
// images 15 to 21.
TEST_F(SpecialKindsTest, SweepingStarsTakeABulletImageOfFifteenToTwentyOne) {
    EnterWithImages();
    bool sawLow = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        for (int kind : {66, 67}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
            SeedPattern(seed);
            // Works out the star's draw from the same seed. The sign matters: a draw of -2 must
            // give image 16.
            const int colour = ExpectedRandom(4);
            auto* star = SpawnOne<CEnemy16>(kind, 200, 50);
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->image, Play().bulletImages->Get(18 + colour));
            EXPECT_EQ(star->variant, kind == 66 ? CEnemy16::Silent : CEnemy16::Sounding);
            EXPECT_TRUE(star->invincible);
            EXPECT_EQ(star->patternRow, 0);
            EXPECT_EQ(star->frameWidth, 20);
            // The body is centred on zero, 5 to each side, unlike the 11 to 21 of most ordinary
            // enemies.
            EXPECT_EQ(star->bodyRect.left, -5);
            EXPECT_EQ(star->bodyRect.right, 5);
            EXPECT_EQ(star->life, 50000);
            EXPECT_EQ(star->speed, 400);
            EXPECT_EQ(star->killScore, 0);
            EXPECT_EQ(star->dropKind, 0);
            sawLow = sawLow || colour < 0;
            Play().enemies.Clear();
        }
    }
    // Checks the test rather than the stars: without a negative draw in the forty seeds, images 15
    // to 17 would never have been compared.
    EXPECT_TRUE(sawLow) << "R(4) never came out negative";
}

// The four expected draws below must stay in this order: x, speed, angle, colour. Both sides use
// up one sequence, so swapping two of them would give each the other's value.
TEST_F(SpecialKindsTest, TheShootingStarFirstLetsABulletGoInTheSameColour) {
    EnterWithImages();
    SeedPattern(2024);
    // The bullet's x is drawn around 220 and owes nothing to the 100 at which the star is spawned.
    const int x = 220 + ExpectedRandom(200);
    const int speed = 150 + ExpectedRandom(50);
    // The offset is in whole degrees to either side of a quarter turn; a draw of 10 gives 100
    // degrees, held in radians.
    const float angle = angles::kHalfPi + static_cast<float>(ExpectedRandom(30)) * angles::kDegree;
    // Drawn once and used for both, so the star and its bullet must show the same image.
    const int colour = ExpectedRandom(4);
    auto* star = SpawnOne<CEnemy16>(68, 100, 60);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->variant, CEnemy16::Shooting);
    EXPECT_EQ(star->image, Play().bulletImages->Get(18 + colour));
    ASSERT_EQ(Play().enemyShots.Count(), 1);
    auto* bullet = dynamic_cast<CEnemyBullet*>(Play().enemyShots.Head());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(static_cast<int>(bullet->x), x);
    EXPECT_EQ(static_cast<int>(bullet->y), 41);
    EXPECT_EQ(bullet->speed, speed);
    EXPECT_FLOAT_EQ(bullet->angle, angle);
    EXPECT_EQ(bullet->image, Play().bulletImages->Get(18 + colour));
    EXPECT_EQ(bullet->width, 20);
    // Both generators should now have given four values. A fifth draw by the star would put the
    // play's one ahead and change every later random choice of the stage.
    EXPECT_EQ(Play().Random(), expected.Next()) << "the star drew more than four values";
}

// One letter of a credit line, picked by its place in spawn order. dx and dy are offsets from the
// spawn point, and column and row are the expected frameX and frameY.
struct LetterCheck {
    int index;
    int dx;
    int dy;
    int column;
    int row;
    // Selects a whole set of values: portrait image, width 64, life 2000 and body left 20, against
    // stage sheet, 25, 1500 and 11 for a letter.
    bool portrait;
};

TEST_F(SpecialKindsTest, CreditLinesSpellTheirLettersInOrder) {
    EnterWithImages();
    // If both were the same image, the check that tells a portrait from a letter would prove
    // nothing.
    ASSERT_NE(Play().stageSheet, Play().stagePortrait);
    struct Line {
        int kind;
        int letters;
        std::vector<LetterCheck> checks;
    };
    // A portrait counts as a letter and comes first, so kind 121 is a portrait and nine letters.
    // Sums such as 84 + 120 keep the text's 84 pixel indent visible: spawned at x 100, that letter
    // stands at 304.
    const Line lines[] = {
        {120, 10, {{0, 10, 0, 10, 2, false}, {9, 235, 38, 7, 2, false}}},
        {121,
         10,
         {{0, 0, 0, 0, 0, true}, {1, 84, 1, 15, 3, false}, {9, 84 + 120, 38, 1, 3, false}}},
        {122, 8, {{0, 0, 0, 2, 0, true}, {4, 84 + 44, -2, 19, 2, false}}},
        {123, 12, {{0, 0, 0, 1, 0, true}, {11, 84 + 140, 38, 1, 3, false}}},
        {124, 15, {{0, 0, 0, 3, 0, true}, {14, 84 + 140, 80, 1, 3, false}}},
        {125, 13, {{0, 0, 0, 0, 1, true}, {12, 84 + 90, 80, 5, 4, false}}},
        {126, 11, {{0, 0, 0, 1, 1, true}, {10, 84 + 120, 48, 8, 3, false}}},
        {127, 17, {{0, 0, 0, 2, 1, true}, {1, 84 - 10, 0, 17, 3, false}}},
        {128, 21, {{0, 0, 0, 14, 2, false}, {20, 238, 38, 16, 2, false}}},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(testing::Message() << "kind " << line.kind);
        const std::vector<CEnemy*> made = Spawn(line.kind, 100, 200);
        // The checks index made by letter number, so a short line must stop the test here.
        ASSERT_EQ(static_cast<int>(made.size()), line.letters);
        for (CEnemy* letter : made) {
            EXPECT_NE(dynamic_cast<CEnemyEnd*>(letter), nullptr);
            EXPECT_EQ(letter->killScore, 0);
            EXPECT_EQ(letter->dropKind, 0);
            EXPECT_EQ(letter->speed, 50);
            EXPECT_EQ(letter->patternRow, Play().gameMode);
        }
        for (const LetterCheck& check : line.checks) {
            const CEnemy& letter = *made[check.index];
            SCOPED_TRACE(testing::Message() << "letter " << check.index);
            EXPECT_EQ(static_cast<int>(letter.x), 100 + check.dx);
            EXPECT_EQ(static_cast<int>(letter.y), 200 + check.dy);
            EXPECT_EQ(letter.frameX, check.column);
            EXPECT_EQ(letter.frameY, check.row);
            EXPECT_EQ(letter.image, check.portrait ? Play().stagePortrait : Play().stageSheet);
            EXPECT_EQ(letter.frameWidth, check.portrait ? 64 : 25);
            EXPECT_EQ(letter.life, check.portrait ? 2000 : 1500);
            EXPECT_EQ(letter.bodyRect.left, check.portrait ? 20 : 11);
        }
        Play().enemies.Clear();
    }
}

// The letters are 50 wide and 50 apart, so they touch: from 80 they stand at 80, 130, 180, 230 and
// 280. The bar is the sixth enemy made.
TEST_F(SpecialKindsTest, TheTitleLineIsFiveLargeLettersOverABar) {
    EnterWithImages();
    const std::vector<CEnemy*> made = Spawn(129, 80, 150);
    ASSERT_EQ(made.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<int>(made[i]->x), 80 + 50 * i);
        EXPECT_EQ(static_cast<int>(made[i]->y), 150);
        EXPECT_EQ(made[i]->frameX, 5 + i);
        EXPECT_EQ(made[i]->frameY, 0);
        EXPECT_EQ(made[i]->frameWidth, 50);
        EXPECT_EQ(made[i]->life, 2000);
        EXPECT_EQ(made[i]->bodyRect.right, 35);
    }
    // The bar sits 50 right of and 55 below the spawn point.
    const CEnemy& bar = *made[5];
    EXPECT_EQ(static_cast<int>(bar.x), 130);
    EXPECT_EQ(static_cast<int>(bar.y), 205);
    EXPECT_EQ(bar.frameWidth, 205);
    EXPECT_EQ(bar.frameHeight, 18);
    EXPECT_EQ(bar.life, 6000);
    EXPECT_EQ(bar.bodyRect.right, 190);
    EXPECT_EQ(bar.image, Play().stageSheet);
}

TEST_F(SpecialKindsTest, LettersSinkAPixelAFrameAndLeaveBelow510) {
    Enter();
    const std::vector<CEnemy*> made = Spawn(120, 100, 500);
    ASSERT_FALSE(made.empty());
    // A raw pointer would dangle once the letter leaves; this reference turns false instead, which
    // is what the last check relies on.
    const ObjectRef<CEnemy> first = made.front()->Ref();
    // Long frames make no difference: a pixel a frame.
    Frames(10, 100.0);
    ASSERT_TRUE(first);
    EXPECT_EQ(static_cast<int>(first.Get()->y), 510);
    // From 500, ten frames reach 510, which is still inside. The eleventh takes the letter past
    // the limit and must remove it.
    Frames(1);
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace spawntest
