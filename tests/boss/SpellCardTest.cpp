// Spell cards in the real play scene: a boss's declaration, the bonus that
// counts down and is lost to a bomb, the capture paid once although a boss's
// death ends its card twice, the phase change to the next card, and the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boss/BossScene.h"
#include "boss/spell/SpellBarState.h"
#include "platform/KeyCodes.h"
#include "play/CRand.h"
#include "play/background/BackgroundState.h"
#include "save/CSpellData.h"

namespace bosstest {
namespace {
constexpr int kBonus = 1000000;
constexpr int kShotHitScore = 10;
// The declaration's pause ends once more than 1.5 s have passed: 49 frames of 1/32 s.
constexpr int kDeclarePauseFrames = 49;

class SpellCards : public BossScene {
  protected:
    // A card boss in play, its first card declared.
    void Declare(int bonus = kBonus) {
        Enter(CShooting::ModeFirst, "Wait 1000000\n");
        Play().PlaceBoss(new CardBoss(&Play(), bonus));
        FramesUntil([this] { return Play().spellBar->active == 1; });
        ASSERT_EQ(Play().spellBar->active, 1);
    }
    CSpellData& Record(int n) { return *Play().SpellRecord(n); }
};

TEST_F(SpellCards, ADeclarationCountsTheCardAndHoldsTheBossInvincibleForItsPause) {
    Declare();
    EXPECT_EQ(Play().spellBar->record, &Record(0));
    EXPECT_EQ(Record(0).metTotal, 1);
    EXPECT_EQ(Record(0).metByShip[0], 1);
    EXPECT_EQ(Play().spellBar->cardsMet, 1);
    EXPECT_EQ(Play().spellBar->capturable, 1);
    EXPECT_EQ(Play().spellBar->bonus, kBonus);
    EXPECT_EQ(Play().background->spellActive, 1);
    EXPECT_TRUE(Boss()->invincible);
    EXPECT_EQ(FramesUntil([this] { return !Boss()->invincible; }), kDeclarePauseFrames);
    // 200 points a second while shown, from the frame of the declaration on: ten each
    // time more than 0.05 s have passed, every second frame.
    EXPECT_EQ(Play().spellBar->bonus, kBonus - 10 * ((kDeclarePauseFrames + 1) / 2));
}

TEST_F(SpellCards, ABossKilledDuringACapturableCardPaysItsBonusOnce) {
    Declare();
    FramesUntil([this] { return !Boss()->invincible; });
    const int scoreBefore = Play().score;
    const int bonusBefore = Play().spellBar->bonus;
    ShootBoss(CardBoss::kLife);
    Frames(1);
    ASSERT_TRUE(Play().bossExploding);
    // Its kill ends the card, and so does the destroyed sequence it starts.
    EXPECT_EQ(Play().score, scoreBefore + kShotHitScore + CardBoss::kKillScore + bonusBefore);
    EXPECT_EQ(Play().spellBar->cardsCaptured, 1);
    EXPECT_EQ(Record(0).capturedTotal, 1);
    EXPECT_EQ(Record(0).capturedByShip[0], 1);
    EXPECT_EQ(Play().spellBar->capturable, 0);
    EXPECT_EQ(Play().spellBar->active, 0);
    EXPECT_EQ(Play().spellBar->record, nullptr);
    Frames(32);
    EXPECT_EQ(Play().score, scoreBefore + kShotHitScore + CardBoss::kKillScore + bonusBefore);
    EXPECT_EQ(Record(0).capturedTotal, 1);
}

TEST_F(SpellCards, ABombDuringACardZeroesItsBonusAndNothingIsPaidAtItsEnd) {
    Declare();
    FramesUntil([this] { return !Boss()->invincible; });
    Frames(1, {key::X});
    ASSERT_NE(Play().bomb, nullptr);
    EXPECT_EQ(Play().spellBar->bonus, 0);
    EXPECT_EQ(Play().spellBar->capturable, 0);
    EXPECT_EQ(Play().spellBar->active, 1) << "the card goes on, only its bonus is lost";
    FramesUntil([this] { return Play().bomb == nullptr; });
    EXPECT_EQ(Play().spellBar->bonus, 0);
    const int scoreBefore = Play().score;
    ShootBoss(CardBoss::kLife);
    Frames(1);
    ASSERT_TRUE(Play().bossExploding);
    EXPECT_EQ(Play().score, scoreBefore + kShotHitScore + CardBoss::kKillScore);
    EXPECT_EQ(Play().spellBar->cardsCaptured, 0);
    EXPECT_EQ(Record(0).metTotal, 1) << "the attempt stays counted";
    EXPECT_EQ(Record(0).capturedTotal, 0);
}

TEST_F(SpellCards, ABonusThatIsNoMultipleOfTenStopsAtItsFirstValueBelowZero) {
    Enter(CShooting::ModeFirst, "Wait 1000000\n");
    // Card 7 is past the two records: it runs and counts down without one.
    Play().StartSpellCard(7, 5);
    Frames(1);
    EXPECT_EQ(Play().spellBar->bonus, 5);
    Frames(1);
    EXPECT_EQ(Play().spellBar->bonus, -5);
    Frames(20);
    EXPECT_EQ(Play().spellBar->bonus, -5);
    EXPECT_EQ(Play().spellBar->record, nullptr);
}

TEST_F(SpellCards, APhaseChangeEndsTheCardPausesAndDeclaresTheNextAtItsPoint) {
    Declare();
    FramesUntil([this] { return !Boss()->invincible; });
    Play().CreateEnemyShot(100, 300, 0, 0.0f, 0);
    const int scoreBefore = Play().score;
    const int bonusBefore = Play().spellBar->bonus;
    Boss()->life = CardBoss::kHalfLife - 1;
    Frames(1);
    EXPECT_EQ(Play().score, scoreBefore + bonusBefore) << "captured at its end";
    EXPECT_EQ(Play().spellBar->active, 0);
    EXPECT_EQ(Play().background->spellActive, 0);
    EXPECT_TRUE(Play().enemyShots.Empty());
    EXPECT_EQ(Boss()->phase, CardBoss::SecondCard);
    EXPECT_EQ(Boss()->subState, CBoss::FlyingToDeclaration);
    EXPECT_EQ(Boss()->speed, 200);
    EXPECT_TRUE(Boss()->invincible);
    // Reseeded: what follows a phase change is the same in every play.
    CRand reseeded(static_cast<std::uint32_t>(40 + Play().seedOffset));
    EXPECT_EQ(Play().Random(), reseeded.Next());

    // A second of standing still, still invincible afterwards, then the flight.
    const float x = Boss()->x;
    Frames(32);
    EXPECT_EQ(Boss()->x, x);
    Frames(1);
    EXPECT_EQ(Boss()->pauseActive, 0);
    EXPECT_TRUE(Boss()->invincible);
    FramesUntil([this] { return Play().spellBar->active == 1; });
    EXPECT_EQ(Play().spellBar->record, &Record(1));
    EXPECT_EQ(Boss()->speed, 100);
    EXPECT_EQ(Boss()->subState, 0);
    EXPECT_EQ(FramesUntil([this] { return !Boss()->invincible; }), kDeclarePauseFrames);
}

TEST_F(SpellCards, TheBarShowsTheCurrentShipsCapturesAttemptsAndTheBonus) {
    Enter(CShooting::ModeFirst, "Wait 1000000\n");
    // Captured once by ship 2 in three attempts, this one included.
    Record(0).metByShip[2] = 2;
    Record(0).capturedByShip[2] = 1;
    const struct {
        int ship;
        int captures;
        int attempts;
    } cases[] = {{2, 1, 3}, {0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ship " << c.ship);
        Play().shipType = c.ship;
        Play().StartSpellCard(0, 1230);
        Frames(20);
        EXPECT_EQ(Play().spellBar->fadeStep, 10);
        headless::SetCallLogEnabled(true);
        Frames(1);
        const std::vector<std::string> drawn = headless::TakeCallLog();
        headless::SetCallLogEnabled(false);
        const auto shown = [&drawn](const std::string& line) {
            return std::find(drawn.begin(), drawn.end(), line) != drawn.end();
        };
        const auto cell = [this](int x, int sourceX, int sourceY, int width) {
            return "DrawImageRect " + std::to_string(x) + " 30 " + std::to_string(sourceX) + " " +
                   std::to_string(sourceY) + " " + std::to_string(width) +
                   " 14 img=" + std::to_string(Play().smallDigits) + " trans=1 turn=0";
        };
        EXPECT_TRUE(shown("SetBlendMode 1 100"));
        EXPECT_TRUE(
            shown("DrawImage 0 10 img=" + std::to_string(Play().spellBarImage) + " trans=1"));
        EXPECT_TRUE(shown("DrawText 15 6 \"First Sign\" colour=ffffff edge=000000"));
        EXPECT_TRUE(shown(cell(178, 14 * c.captures, 0, 14))) << "the captures end at x 190";
        EXPECT_TRUE(shown(cell(190, 140, 0, 14))) << "the slash";
        EXPECT_TRUE(shown(cell(202, 14 * c.attempts, 0, 14))) << "the attempts from x 202";
        EXPECT_TRUE(shown(cell(90, 0, 14, 70))) << "the label";
        const std::string bonus = std::to_string(Play().spellBar->bonus);
        for (std::size_t i = 0; i < bonus.size(); ++i) {
            const int x = 350 - 12 * static_cast<int>(bonus.size() - i);
            EXPECT_TRUE(shown(cell(x, 14 * (bonus[i] - '0'), 0, 14))) << "bonus digit " << i;
        }
        Play().EndSpellCard(0);
    }
}

}  // namespace
}  // namespace bosstest
