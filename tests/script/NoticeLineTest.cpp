// The notice line: drop in, a two-second hold, rise out; centred by the
// text's length in the original encoding.
#include "platform/Headless.h"
#include "script/DialogueEngine.h"

namespace {
// Fifty updates make one second, and at this length each update moves the notice by one step.
constexpr float kFrame = 0.02f;

// Updates until the notice leaves `state`; the frames it took.
int FramesIn(CNoticeLine& notice, int state, int limit = 1000) {
    int frames = 0;
    while (notice.state == state && frames < limit) {
        notice.Update(kFrame);
        ++frames;
    }
    return frames;
}
}  // namespace

TEST(NoticeLine, DropsInHoldsTwoSecondsAndRisesOut) {
    CNoticeLine notice;
    notice.Show("Life Extended", 200, 10);
    EXPECT_EQ(notice.state, CNoticeLine::DroppingIn);
    // Show places the notice at once, 60 pixels above its target: 10 - 60 = -50.
    EXPECT_EQ(notice.y, -50);
    notice.Update(kFrame);
    // y = 10 - 60 * (20 - 1) / 20, in whole pixels.
    EXPECT_EQ(notice.y, -47);
    EXPECT_EQ(1 + FramesIn(notice, CNoticeLine::DroppingIn), 20);
    EXPECT_EQ(notice.y, 10);
    // Two ticks of a whole second each.
    const int held = FramesIn(notice, CNoticeLine::Holding);
    // Adding 0.02 as a float can reach a whole second one update late. With two ticks that gives
    // 100 to 102 updates.
    EXPECT_GE(held, 100);
    EXPECT_LE(held, 102);
    EXPECT_EQ(notice.state, CNoticeLine::Leaving);
    EXPECT_EQ(notice.step, 5);
    notice.Update(kFrame);
    // Leaving counts down from 5. After one update the step is 4, so a fifth of the 60 pixels is
    // gone: 10 - 12 = -2.
    EXPECT_EQ(notice.y, 10 - 60 * 1 / 5);
    // Steps 4 down to -1.
    EXPECT_EQ(1 + FramesIn(notice, CNoticeLine::Leaving), 6);
    EXPECT_EQ(notice.state, CNoticeLine::Hidden);
}

TEST(NoticeLine, ANewNoticeRestartsAHoldAndDropsAgainWhileLeaving) {
    CNoticeLine notice;
    notice.Show("Life Extended", 200, 10);
    FramesIn(notice, CNoticeLine::DroppingIn);
    // Sixty updates are 1.2 seconds into the hold. Without a restart about 40 would remain, so the
    // 100 expected below prove that it began anew.
    for (int i = 0; i < 60; ++i) {
        notice.Update(kFrame);
    }
    // During a hold the notice stays where it is, and the new target of 99 is ignored.
    notice.Show("Again", 0, 99);
    EXPECT_EQ(notice.state, CNoticeLine::Holding);
    EXPECT_EQ(notice.targetY, 10);
    EXPECT_GE(FramesIn(notice, CNoticeLine::Holding), 100) << "the hold starts over";
    // This update takes the notice into its way out, where a new one drops from step 0 again and
    // does take its own target.
    notice.Update(kFrame);
    notice.Show("Third", 0, 20);
    EXPECT_EQ(notice.state, CNoticeLine::DroppingIn);
    EXPECT_EQ(notice.step, 0);
    EXPECT_EQ(notice.targetY, 20);
    notice.Update(kFrame);
    notice.Show("Fourth", 0, 30);
    EXPECT_EQ(notice.text, "Fourth");
    EXPECT_EQ(notice.step, 1) << "while dropping in only the text changes";
    EXPECT_EQ(notice.targetY, 20);
}

TEST_F(DialogueEngine, TheNoticeIsCentredByItsLengthInTheOriginalEncodingAndDrawnInWhite) {
    struct Case {
        const char* text;
        int drawnX;
    };
    // x = 134 - 5 * length, drawn 20 to the right; each Japanese character counts twice.
    for (const Case& c :
         {Case{"Life Extended", 134 - 5 * 13 + 20}, Case{"残機が増えた！", 134 - 70 + 20},
          Case{"1UP 残機", 134 - 5 * 8 + 20}}) {
        // The x of 200 has no effect on the result: 13 characters give 134 - 65 + 20 = 89.
        text.ShowNotice(c.text, 200, 10);
        // Twenty updates finish the drop, so y is 10 and the text is drawn 15 lower, at 25.
        for (int i = 0; i < 20; ++i) {
            Frame();
            text.UpdateNotice();
        }
        headless::TakeCallLog();
        text.DrawNotice();
        const std::vector<std::string> drawn = headless::TakeCallLog();
        ASSERT_EQ(drawn.size(), 1u) << c.text;
        EXPECT_EQ(drawn[0], "DrawText " + std::to_string(c.drawnX) + " 25 \"" + c.text +
                                "\" colour=ffffff edge=000000");
        text.Clear();
        headless::TakeCallLog();
        text.DrawNotice();
        EXPECT_TRUE(headless::TakeCallLog().empty()) << "Clear ends the notice";
    }
}
