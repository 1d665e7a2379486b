// Start-up: the screen settings file and the full-screen question.
#include <gtest/gtest.h>

#include "app/CGame.h"
#include "frontend/CStart.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

namespace {
struct Outcome {
    int colourBits;
    bool windowed;
    bool asked;
    bool log;
};

// Boots a fresh session in its own folder and reports what came of it. The answer is queued before
// Boot, as the question comes up during start-up, and the results are read before Shutdown. A
// failed boot is recorded with EXPECT because ASSERT needs a function returning void.
Outcome BootWith(const char* screenSettings, MessageBoxAnswer answer) {
    TempGameFolder folder(screenSettings);
    HeadlessSession session(folder.Path());
    headless::QueueMessageBoxAnswer(answer);
    EXPECT_TRUE(session.Boot());
    const std::vector<headless::ShownMessageBox> shown = headless::TakeShownMessageBoxes();
    Outcome outcome{session.Game().titleScene->colourBits, headless::Windowed(), !shown.empty(),
                    headless::LogOutputEnabled()};
    // Only the wording is checked here; whether the question should have appeared at all is left
    // to the caller through `asked`.
    if (!shown.empty()) {
        EXPECT_EQ(shown[0].text, "フルスクリーンモードで起動しますか？");
        EXPECT_EQ(shown[0].caption, "画面設定");
        EXPECT_EQ(shown[0].style, MessageBoxStyle::YesNo);
    }
    EXPECT_EQ(headless::WindowTitle(), "Zentari");
    session.Shutdown();
    return outcome;
}
}  // namespace

TEST(StartUp, ScreenSettingsDecideColourWindowQuestionAndLog) {
    struct Case {
        const char* settings;
        MessageBoxAnswer answer;
        Outcome expected;
    };
    // The first two rows queue the answer that contradicts the file: No with full screen, Yes with
    // a window. The file's mode still wins, which shows that the answer counts only when the
    // question is asked.
    const Case cases[] = {
        {"1 1 0\n", MessageBoxAnswer::No, {16, false, false, false}},
        {"0 2 1\n", MessageBoxAnswer::Yes, {32, true, false, true}},
        {"0 0 0\n", MessageBoxAnswer::No, {32, true, true, false}},
        {"0 0 0\n", MessageBoxAnswer::Yes, {32, false, true, false}},
        // No file at all: 16-bit colour is handed on whatever the answer.
        {nullptr, MessageBoxAnswer::Yes, {16, false, true, false}},
        {nullptr, MessageBoxAnswer::No, {16, true, true, false}},
        // Short or broken lines count the missing values as 0.
        {"", MessageBoxAnswer::No, {32, true, true, false}},
        {"1", MessageBoxAnswer::No, {16, true, true, false}},
    };
    for (const Case& c : cases) {
        // Names the row in failures, including those raised inside BootWith; the null settings of
        // the rows without a file need a text of their own.
        SCOPED_TRACE(c.settings ? c.settings : "(no file)");
        const Outcome outcome = BootWith(c.settings, c.answer);
        EXPECT_EQ(outcome.colourBits, c.expected.colourBits);
        EXPECT_EQ(outcome.windowed, c.expected.windowed);
        EXPECT_EQ(outcome.asked, c.expected.asked);
        EXPECT_EQ(outcome.log, c.expected.log);
    }
}
