// The sixth boss (boss number 6): she starts fighting in her first frame
// when created above her rising line, and her phase ends, which end a card
// she never declared, leave every card's record alone.
#include <gtest/gtest.h>

#include "boss/BossScene.h"
#include "boss/extra2/CBoss6.h"
#include "boss/spell/SpellBarState.h"
#include "play/background/BackgroundState.h"
#include "save/CSpellData.h"

namespace bosstest {
namespace {

// Each test creates the boss through Arrive and then drives her with exact shots while stepping
// frames. Arrive returns in the first frame she exists, before she has taken a step, so a test can
// still see her entry state. The card names are written before Enter.
class Boss6Fight : public BossScene {
  protected:
    CBoss6* Arrive() {
        WriteTwentyCardNames();
        Enter(CShooting::ModeExtra2, "Boss 6\n");
        MakePlayerImmune();
        FramesUntil([this] { return Boss() != nullptr; }, 10);
        return dynamic_cast<CBoss6*>(Boss());
    }
    // Adds the met and captured totals of all twenty cards, so one comparison with 0 shows that no
    // card, hers or another boss's, was counted.
    int RecordCounts() {
        int sum = 0;
        for (int n = 0; n < 20; ++n) {
            const CSpellData& record = *Play().SpellRecord(n);
            sum += record.metTotal + record.capturedTotal;
        }
        return sum;
    }
};

TEST_F(Boss6Fight, CreatedAboveHerLineSheFightsFromHerFirstFrame) {
    CBoss6* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->phase, CBoss6::Entry);
    EXPECT_EQ(boss->y, 0.0f);
    Frames(1);
    EXPECT_EQ(boss->phase, 1);
    EXPECT_LT(boss->y, 0.0f) << "one step up, then the fight";
    EXPECT_EQ(boss->speed, 50);
    EXPECT_EQ(boss->lifeBarShown, 1) << "no lines to say";
}

TEST_F(Boss6Fight, HerPhaseEndsSwitchTheSpellBackgroundOffAndLeaveTheRecordsAlone) {
    CBoss6* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    // The life each phase ends at, in falling order: entry 0 ends phase 1 and entry 8 ends phase
    // 9, which leads into the last phase.
    constexpr int kThresholds[] = {32999, 27999, 24999, 20999, 17999, 12999, 9999, 4999, 2999};
    int phase = 1;
    for (const int threshold : kThresholds) {
        SCOPED_TRACE(phase);
        // Shots hit only inside the field, which she enters from its top edge.
        FramesUntil([&] { return !boss->invincible && boss->pauseActive == 0 && boss->y > 70.0f; },
                    600);
        // Switched on by hand, since no declaration does it here. A phase end that clears it can
        // then be told from one that leaves it alone.
        Play().background->spellActive = 1;
        const int scoreBefore = Play().score;
        // The damage comes from her current life, so she lands exactly on the threshold: going
        // from 32999 to 27999 takes a hit of 5000.
        ShootBoss(boss->life - threshold);
        FramesUntil([&] { return boss->phase != phase; }, 10);
        ASSERT_EQ(boss->phase, phase + 1);
        EXPECT_EQ(RecordCounts(), 0);
        EXPECT_EQ(Play().spellBar->cardsMet, 0);
        EXPECT_EQ(Play().spellBar->cardsCaptured, 0);
        // The score may still rise a little during the fight, so the check sets a ceiling instead
        // of asking for equality.
        EXPECT_LT(Play().score - scoreBefore, 1000) << "no bonus paid";
        // These five values end phases 2, 4, 6, 8 and 9. After the other four the flag must still
        // be 1 as set above.
        const bool endsCard = threshold == 27999 || threshold == 20999 || threshold == 12999 ||
                              threshold == 4999 || threshold == 2999;
        EXPECT_EQ(Play().background->spellActive, endsCard ? 0 : 1);
        ++phase;
    }
    EXPECT_EQ(boss->phase, CBoss6::LastPhase);
    FramesUntil([&] { return !boss->invincible; }, 400);
    ShootBoss(boss->life);
    FramesUntil([this] { return Play().bossExploding; }, 10);
    EXPECT_TRUE(Play().bossExploding);
    EXPECT_EQ(RecordCounts(), 0);
}

}  // namespace
}  // namespace bosstest
