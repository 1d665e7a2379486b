// The strip wipe that closes the staff roll: which strips a wipe value opens, and how far.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Headless.h"
#include "play/StripWipe.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

namespace {
// Draws the strip wipe without a window and compares the logged image calls with the strips
// expected for a wipe value. A helper spells out the call that one strip should log, and the
// fixture boots a session, switches the log on and empties it before each test. Taking the log
// also clears it, so each comparison sees only the draws made since the last one.
constexpr int kPicture = 7;

// Source and target share the same x, so a strip shows its own part of the picture in place; only
// the width changes as it opens.
std::string Strip(int i, int width) {
    const int x = StripWipe::kStripWidth * i;
    return "DrawImageRect " + std::to_string(x) + " 0 " + std::to_string(x) + " 0 " +
           std::to_string(width) + " 480 img=7 trans=1 turn=0";
}

struct Curtain : ::testing::Test {
    TempGameFolder folder;
    HeadlessSession session{folder.Path()};
    void SetUp() override {
        ASSERT_TRUE(session.Boot());
        headless::SetCallLogEnabled(true);
        headless::TakeCallLog();
    }
    // The log switch is a free function outside the fixture, so it is turned off here rather than
    // left on for later tests.
    void TearDown() override { headless::SetCallLogEnabled(false); }
};
}  // namespace

TEST_F(Curtain, EachStripOpensFourUnitsAfterTheOneBeforeIt) {
    struct Case {
        int wipe;
        std::vector<std::string> draws;
    };
    // The width of strip i is (wipe + 1) / 4 - i in whole units, held to 0..20. Wipe 11 gives 3, 2
    // and 1, while wipe 2 gives 0 and must log no call at all.
    const Case cases[] = {
        {0, {}},
        {2, {}},
        {3, {Strip(0, 1)}},
        {11, {Strip(0, 3), Strip(1, 2), Strip(2, 1)}},
        // 21 columns open: the first two strips whole, then one column fewer each.
        {83, {Strip(0, 20), Strip(1, 20), Strip(2, 19), Strip(3, 18), Strip(4, 17),  Strip(5, 16),
              Strip(6, 15), Strip(7, 14), Strip(8, 13), Strip(9, 12), Strip(10, 11), Strip(11, 10),
              Strip(12, 9), Strip(13, 8), Strip(14, 7), Strip(15, 6), Strip(16, 5),  Strip(17, 4),
              Strip(18, 3), Strip(19, 2), Strip(20, 1)}},
    };
    for (const Case& c : cases) {
        kStaffRollCurtain.Draw(c.wipe, kPicture);
        EXPECT_EQ(headless::TakeCallLog(), c.draws) << "wipe " << c.wipe;
    }
}

TEST_F(Curtain, AFinishedWipeCoversTheWholeScreen) {
    // At 255 the last strip has 64 - 31 = 33 columns due and is held to 20, so all 32 strips are
    // whole and span 640 pixels.
    kStaffRollCurtain.Draw(255, kPicture);
    const std::vector<std::string> draws = headless::TakeCallLog();
    ASSERT_EQ(draws.size(), 32u);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(draws[i], Strip(i, 20));
    }
}
