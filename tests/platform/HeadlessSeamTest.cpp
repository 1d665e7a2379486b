// The seam itself: the manual clock, input, window close, message boxes and resets.
#include <signal.h>

#include <cstdlib>

#include "platform/HeadlessKit.h"
#include "platform/KeyCodes.h"
#include "platform/QuitSignals.h"

using HeadlessSeamTest = HeadlessKit;

namespace {

// The headless kit leaves the signals alone; these tests take them as the real backend does.
class CaughtQuitSignals {
  public:
    // The handlers are taken for the lifetime of the object, so a test must create it before it
    // raises a signal.
    CaughtQuitSignals() { platform::QuitSignals::Install(); }
    // Release comes first, so a late signal can no longer leave a new request behind once Forget
    // has cleared the old one for the tests that follow.
    ~CaughtQuitSignals() {
        platform::QuitSignals::Release();
        platform::QuitSignals::Forget();
    }
};

}  // namespace

TEST_F(HeadlessSeamTest, ClockMovesOnlyWhenTheTestOrSleepMovesIt) {
    const double start = GetClockMs();
    // The comparison is exact: no real time may leak in between two reads.
    EXPECT_EQ(GetClockMs(), start);
    headless::AdvanceClock(16.5);
    EXPECT_DOUBLE_EQ(GetClockMs(), start + 16.5);
    Sleep(3);
    EXPECT_DOUBLE_EQ(GetClockMs(), start + 19.5);
    // The tick count drops the fraction: from a start of 0, a clock of 19.5 gives 19.
    EXPECT_EQ(GetTickCount(), std::uint32_t(start + 19.5));
    EXPECT_EQ(GetTimerMinPeriod(), 1);
}

TEST_F(HeadlessSeamTest, AWaitHoldsTheClockAtItsDeadlineAndAnAdvanceCountsFromBeforeIt) {
    const double start = GetClockMs();
    WaitUntilClockMs(start + 10.0);
    EXPECT_DOUBLE_EQ(GetClockMs(), start + 10.0);
    // The first 10 ms advanced pass inside the wait.
    headless::AdvanceClock(4.0);
    // Only 4 of the 10 ms waited for have been advanced, so the clock stays at the deadline.
    EXPECT_DOUBLE_EQ(GetClockMs(), start + 10.0);
    headless::AdvanceClock(8.0);
    // 4 + 8 = 12 ms counted from before the wait, which is 2 past the deadline; counting from the
    // deadline would give 18 or more.
    EXPECT_DOUBLE_EQ(GetClockMs(), start + 12.0);
    // A deadline already passed holds nothing.
    WaitUntilClockMs(start + 5.0);
    headless::AdvanceClock(1.0);
    EXPECT_DOUBLE_EQ(GetClockMs(), start + 13.0);
    // Waits in a row count from the clock before the last; a sleep comes after the wait.
    WaitUntilClockMs(start + 20.0);
    WaitUntilClockMs(start + 30.0);
    // The second wait counts from 20, where the first one left the clock: 20 + 12 = 32. Counted
    // from 13, the sum would be 25 and the clock would still be held at 30.
    headless::AdvanceClock(12.0);
    EXPECT_DOUBLE_EQ(GetClockMs(), start + 32.0);
    WaitUntilClockMs(start + 40.0);
    // The sleep adds to the held deadline, 40 + 3 = 43, instead of being swallowed by the wait as
    // an advance of 3 would be.
    Sleep(3);
    EXPECT_DOUBLE_EQ(GetClockMs(), start + 43.0);
}

TEST_F(HeadlessSeamTest, KeysAndPadAreWhatTheTestSets) {
    headless::SetKey(key::Z, true);
    headless::SetKey(key::Up, true);
    headless::SetPadState(pad::Left | pad::ButtonBit(9));
    // Left uninitialised, so the zero expected for X below holds only if the call writes the
    // released keys as well.
    std::uint8_t keys[key::Count];
    GetAllKeyStates(keys);
    EXPECT_NE(keys[key::Z], 0);
    EXPECT_NE(keys[key::Up], 0);
    EXPECT_EQ(keys[key::X], 0);
    EXPECT_EQ(IsKeyDown(key::Z), 1);
    EXPECT_EQ(IsKeyDown(999), 0);
    // Button 9 is bit 0x1000, and it combines with the direction bit. The state set by the test
    // belongs to pad 1; pad 2 stays at 0.
    EXPECT_EQ(GetPadState(1), pad::Left | 0x1000);
    EXPECT_EQ(GetPadState(2), 0);
    headless::ReleaseAllKeys();
    EXPECT_EQ(IsKeyDown(key::Z), 0);
}

TEST_F(HeadlessSeamTest, CloseRequestClosesTheWindowForGood) {
    EXPECT_EQ(ProcessMessages(), 0);
    headless::RequestClose();
    EXPECT_NE(ProcessMessages(), 0);
    // Asked twice because reading the request must not use it up.
    EXPECT_NE(ProcessMessages(), 0);
}

TEST_F(HeadlessSeamTest, AQuitSignalClosesTheWindowUntilAFreshStart) {
    const CaughtQuitSignals signals;
    EXPECT_EQ(ProcessMessages(), 0);
    // raise returns after the handler has run, so the very next ProcessMessages must see the
    // request.
    ASSERT_EQ(raise(SIGINT), 0);
    EXPECT_NE(ProcessMessages(), 0);
    EXPECT_NE(ProcessMessages(), 0);
    // Enable ends the running kit, so PlatformInit has to follow before messages can be processed
    // again; the 0 after it shows that the request did not survive the restart.
    headless::Enable();
    ASSERT_EQ(PlatformInit(), 0);
    EXPECT_EQ(ProcessMessages(), 0);
}

TEST_F(HeadlessSeamTest, AQuitSignalEndsTheProcessCleanlyAtTheNextMessageBox) {
    for (MessageBoxStyle style : {MessageBoxStyle::YesNo, MessageBoxStyle::OkError}) {
        // The block runs in a child process, so neither the signal nor the exit touches the test
        // runner. Code 3 is reached only if the box returns; with a Yes already queued, code 0
        // means the request ended the process and not a lack of answers.
        EXPECT_EXIT(
            {
                const CaughtQuitSignals signals;
                raise(SIGTERM);
                headless::QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
                ShowMessageBox("text", "caption", style);
                std::exit(3);
            },
            ::testing::ExitedWithCode(0), "")
            << "style " << int(style);
    }
}

TEST_F(HeadlessSeamTest, QuestionsTakeQueuedAnswersAndEveryBoxIsRecorded) {
    headless::QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    // An error box returns Ok and leaves the queued Yes for the first question; the second
    // question finds the queue empty and gets No.
    EXPECT_EQ(ShowMessageBox("error", "ERROR", MessageBoxStyle::OkError), MessageBoxAnswer::Ok);
    EXPECT_EQ(ShowMessageBox("q1", "c1", MessageBoxStyle::YesNo), MessageBoxAnswer::Yes);
    EXPECT_EQ(ShowMessageBox("q2", "c2", MessageBoxStyle::YesNo), MessageBoxAnswer::No);
    const std::vector<headless::ShownMessageBox> shown = headless::TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, "ERROR");
    EXPECT_EQ(shown[0].style, MessageBoxStyle::OkError);
    EXPECT_EQ(shown[1].text, "q1");
    EXPECT_EQ(shown[2].style, MessageBoxStyle::YesNo);
    // Taking the list also empties it.
    EXPECT_TRUE(headless::TakeShownMessageBoxes().empty());
}

TEST_F(HeadlessSeamTest, EnableStartsFromAFreshKit) {
    SetWindowedMode(1);
    SetWindowTitle("Zentari");
    SetScreenMode(640, 480, 16, 60);
    headless::SetKey(key::X, true);
    // Checked before the reset as well, so the later expectations prove a change and not just the
    // defaults.
    EXPECT_TRUE(headless::Windowed());
    EXPECT_EQ(headless::ColourBits(), 16);
    EXPECT_EQ(headless::WindowTitle(), "Zentari");
    headless::Enable();
    EXPECT_FALSE(headless::Windowed());
    EXPECT_EQ(headless::ColourBits(), 32);
    EXPECT_EQ(IsKeyDown(key::X), 0);
    EXPECT_EQ(GetClockMs(), 0.0);
    // Enable ended the running kit.
    EXPECT_EQ(ProcessMessages(), -1);
    EXPECT_EQ(LoadImage("x.bmp", 0), -1);
    EXPECT_EQ(PlatformInit(), 0);
}
