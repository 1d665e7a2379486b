// The title's records screens: their texts, the way the keys move between
// the score records, the spell-card records and the reset question, and what
// they draw from records files that were edited by hand or damaged.
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/RecordsText.h"
#include "frontend/TitleScene.h"
#include "platform/Headless.h"
#include "save/CSpellData.h"
#include "save/Records.h"

namespace {
// Drives the title's records screens with key taps and checks the menu state, the page and cursor
// fields, the texts drawn in a frame and the files left behind. The first tests call the text
// builders directly; the others boot a session and walk from the main menu through a fade to the
// score records, and from there to the spell records or the reset question. Fixtures that need
// certain records write their files before the session boots. Drawn texts are compared as whole
// log lines, so position and colours count as well as the words.
constexpr const char* kDefaultScores =
    "100000 1 6 6 --/--\n90000 1 6 6 --/--\n80000 1 6 6 --/--\n"
    "70000 1 6 6 --/--\n60000 1 6 6 --/--\n50000 1 6 6 --/--\n";
// One card's line in the spell file. The first number is how often the card was met, the second
// how often it was captured, and the last four are the captures by ship.
constexpr const char* kZeroCounts = "0 0 0 0 0 0 0 0 0 0 \n";

// A text and the place where it must be drawn.
struct Placed {
    int x;
    int y;
    const char* text;
};

// Builds the log line of a white text with a black edge. The same text in another colour would not
// be found.
std::string Drawn(int x, int y, const std::string& text) {
    return "DrawText " + std::to_string(x) + " " + std::to_string(y) + " \"" + text +
           "\" colour=ffffff edge=000000";
}

TEST(RecordsText, AClearedGameShowsCAfterTheScoreAndAnyOtherStageItsNumber) {
    const struct {
        int stage;
        const char* text;
    } cases[] = {{6, "   2345670(C)"},
                 {5, "   2345670(5)"},
                 {1, "   2345670(1)"},
                 {99999, "   2345670(99999)"},
                 {-3, "   2345670(-3)"}};
    for (const auto& c : cases) {
        scorefiles::ScoreEntry entry;
        entry.score = 2345670;
        entry.stage = c.stage;
        EXPECT_EQ(recordstext::ScoreText(entry), c.text) << c.stage;
    }
    // The score is padded to ten characters, which the lowest int exceeds by one. It must come out
    // whole, not cut.
    scorefiles::ScoreEntry widest;
    widest.score = INT_MIN;
    widest.stage = INT_MIN;
    EXPECT_EQ(recordstext::ScoreText(widest), "-2147483648(-2147483648)");
}

TEST(RecordsText, AShipOutsideTheTablesShowsThePlaceholder) {
    EXPECT_STREQ(recordstext::OptionName(0), "広範囲");
    EXPECT_STREQ(recordstext::OptionName(3), "幽霊");
    EXPECT_STREQ(recordstext::OptionName(5), "　こてい　");
    EXPECT_EQ(recordstext::ShipLabelText(1), "（ア）");
    // Six is the first number past the names, and also the ship that the default records carry.
    // The extremes make sure that no value is used as an index unchecked.
    for (int ship : {6, 7, -1, 12345, INT_MAX, INT_MIN}) {
        EXPECT_STREQ(recordstext::OptionName(ship), "----------") << ship;
        EXPECT_EQ(recordstext::ShipLabelText(ship), "（--）") << ship;
    }
}

TEST(RecordsText, TheCountsLineListsTheShipsThePlayerCanChoose) {
    CSpellData record(0, "Card");
    record.metTotal = 20;
    record.capturedTotal = 10;
    // The captures by ship add up to the captured total of 10, and each count is padded to three
    // characters.
    record.capturedByShip = {1, 2, 3, 4};
    EXPECT_EQ(recordstext::CountsLine(&record, true),
              "[ミ:  1  ア:  2  シ:  3  ユ:  4  計: 10  挑: 20]");
    // The fourth ship's entry keeps its width, as blanks.
    EXPECT_EQ(recordstext::CountsLine(&record, false),
              "[ミ:  1  ア:  2  シ:  3  　      計: 10  挑: 20]");
    // A card without a record gives a line of zeros.
    EXPECT_EQ(recordstext::CountsLine(nullptr, true),
              "[ミ:  0  ア:  0  シ:  0  ユ:  0  計:  0  挑:  0]");
    EXPECT_EQ(recordstext::CardLine(3, record), " 3:Card");
    EXPECT_EQ(recordstext::UserLine(nullptr), "使用者:？？？？");
    // The name shows only once the card has been met, so a count of zero hides it although the
    // record still holds it.
    record.metTotal = 0;
    EXPECT_EQ(recordstext::CardLine(12, record), "12:？？？？");
}

class RecordsScreens : public TitleScene {
  protected:
    // A derived fixture must write its files before it calls this, or the session boots without
    // them.
    void SetUp() override { ASSERT_TRUE(session.Boot()); }
    // Goes down one entry in the main menu, chooses it and waits out the fade. It must start from
    // a title that has not yet been opened, and it ends on the score records.
    void OpenRecords() {
        ReachMainMenu();
        Tap(key::Down);
        Tap(key::Z);
        ASSERT_EQ(Title().menuState, CStart::RecordsFade);
        StepUntilState(CStart::ScoreRecords);
    }
    // The texts of the next frame.
    std::vector<std::string> TextsDrawn() {
        // The log is on for this one step only, so calls from earlier frames do not mix in.
        // Reading the texts therefore also moves the game on by a frame.
        headless::SetCallLogEnabled(true);
        session.Step();
        std::vector<std::string> texts = headless::TakeCallLog();
        headless::SetCallLogEnabled(false);
        std::erase_if(texts, [](const std::string& line) { return !line.starts_with("DrawText"); });
        return texts;
    }
    // Looks for the exact line; a longer text that contains this one does not count.
    bool Shows(const std::vector<std::string>& texts, int x, int y, const std::string& text) {
        return std::find(texts.begin(), texts.end(), Drawn(x, y, text)) != texts.end();
    }
    void ExpectShown(const std::vector<std::string>& texts, std::initializer_list<Placed> all) {
        for (const Placed& placed : all) {
            EXPECT_TRUE(Shows(texts, placed.x, placed.y, placed.text))
                << placed.text << " at " << placed.x << ", " << placed.y;
        }
    }
    const CRecordsScreens& Screens() { return Title().recordsScreens; }
};

TEST_F(RecordsScreens, TheScorePagesWrapOverTheModesThePlayerCanChoose) {
    OpenRecords();
    // The steps run in sequence, each from the page the one before it left. With nothing unlocked,
    // pages 0 and 1 wrap round; once unlocked, left from page 0 goes to 3 and right from there to
    // 0.
    const struct {
        int unlocked;
        int key;
        int page;
    } steps[] = {{0, key::Right, 1}, {0, key::Right, 0}, {0, key::Left, 1}, {0, key::Left, 0},
                 {1, key::Left, 3},  {1, key::Right, 0}, {1, key::Right, 1}};
    for (const auto& step : steps) {
        // Changed while the screen is open, so the number of pages has to be worked out at each
        // key press.
        Play().unlocked = step.unlocked;
        Tap(step.key);
        EXPECT_EQ(Screens().scorePage, step.page);
    }
    EXPECT_EQ(Title().menuState, CStart::ScoreRecords);
}

TEST_F(RecordsScreens, ShotMovesBetweenTheScreensAndTheBackKeyLeavesFromEither) {
    OpenRecords();
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::SpellRecords);
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::ScoreRecords);
    for (int screenKey : {key::X, key::Escape}) {
        Tap(key::Z);
        ASSERT_EQ(Title().menuState, CStart::SpellRecords);
        Tap(screenKey);
        EXPECT_EQ(Title().menuState, CStart::RecordsFade);
        // Leaving runs the fade the other way: the menu slides out and the background brightens.
        EXPECT_FALSE(Title().slideIn);
        EXPECT_EQ(Title().background.state, CTitleBG::Brightening);
        StepUntilState(CStart::MainMenu);
        // No Down is needed this time, because the main menu's cursor is still on the records
        // entry.
        Tap(key::Z);
        StepUntilState(CStart::ScoreRecords);
    }
    Tap(key::X);
    StepUntilState(CStart::MainMenu);
}

TEST_F(RecordsScreens, TheSpellCursorWrapsOverFiveRowsAndTwoPages) {
    OpenRecords();
    Tap(key::Z);
    Tap(key::Up);
    // Up from row 0 wraps to the last of five rows, and Down from there returns to 0.
    EXPECT_EQ(Screens().spellRow, 4);
    Tap(key::Down);
    EXPECT_EQ(Screens().spellRow, 0);
    Tap(key::Left);
    EXPECT_EQ(Screens().spellPage, 1);
    Tap(key::Right);
    Tap(key::Right);
    // Left went from page 0 to 1; the two taps to the right go to 0 and then wrap to 1 again.
    EXPECT_EQ(Screens().spellPage, 1);
    // The records open on the first page again.
    Tap(key::X);
    StepUntilState(CStart::MainMenu);
    Tap(key::Z);
    StepUntilState(CStart::ScoreRecords);
    EXPECT_EQ(Screens().spellPage, 0);
}

TEST_F(RecordsScreens, TheResetQuestionReturnsWhereTheAnswerSays) {
    OpenRecords();
    // From the score records: no goes back there, and so does the back key.
    Tap(key::S);
    ASSERT_EQ(Title().menuState, CStart::ResetQuestion);
    EXPECT_EQ(Screens().returnState, CStart::ScoreRecords);
    Tap(key::Down);
    EXPECT_EQ(Screens().resetCursor, 1);
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::ScoreRecords);
    // The cursor goes back to yes when the question closes, so the next question does not open on
    // the old answer.
    EXPECT_EQ(Screens().resetCursor, 0);

    // From the spell records: no goes back there, the back key to the score records.
    Tap(key::Z);
    Tap(key::S);
    ASSERT_EQ(Title().menuState, CStart::ResetQuestion);
    EXPECT_EQ(Screens().returnState, CStart::SpellRecords);
    // Up from yes wraps to no, as there are only two answers.
    Tap(key::Up);
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::SpellRecords);
    Tap(key::S);
    // The first yes erases nothing. It only sets the confirmed flag, and the question stays open.
    Tap(key::Z);
    ASSERT_TRUE(Screens().resetConfirmed);
    Tap(key::X);
    EXPECT_EQ(Title().menuState, CStart::ScoreRecords);
    // The back key also takes back the first yes. If the flag stayed set, a single yes would erase
    // the records the next time.
    EXPECT_FALSE(Screens().resetConfirmed);
    EXPECT_EQ(Screens().resetCursor, 0);
}

// A player's records and a card with a story, as a game would have left them.
class RecordsScreensWithRecords : public RecordsScreens {
  protected:
    void SetUp() override {
        folder.Write("TEXTDATA/Score0.dat",
                     "2345670 6 0 0 12/24\r\n1890120 5 1 1 11/03\r\n990000 3 2 2 01/15\r\n"
                     "100000 1 6 6 --/--\r\n90000 1 3 3 07/07\r\n50000 2 6 4 --/--\r\n");
        // The first card was met 3 times and captured once, with the second ship. The second card
        // was never met, so its name must stay hidden.
        folder.Write("TEXTDATA/SpellData.dat", "3 1 2 1 0 0 0 1 0 0 \n" + std::string(kZeroCounts));
        RecordsScreens::SetUp();
    }
};

TEST_F(RecordsScreensWithRecords, TheScoreRecordsShowEachPlace) {
    OpenRecords();
    const std::vector<std::string> texts = TextsDrawn();
    // Places are 40 pixels apart from y 200. The fourth has ship 6, which is no ship, and shows
    // the placeholder; the fifth has ship 3 and shows that ship's label.
    ExpectShown(texts, {{90, 160, "    Score       SubShot            Date   "},
                        {80, 200, "   2345670(C)"},
                        {220, 200, "広範囲"},
                        {310, 200, "（ミ）"},
                        {390, 200, "12/24"},
                        {80, 240, "   1890120(5)"},
                        {80, 320, "    100000(1)"},
                        {220, 320, "----------"},
                        {390, 320, "--/--"},
                        {310, 360, "（ユ）"},
                        {420, 460, "SHOT_KEY:スペルカード"}});
}

TEST_F(RecordsScreensWithRecords, TheSelectedCardShowsItsUserCountsAndStory) {
    OpenRecords();
    Tap(key::Z);
    // Card rows are 30 pixels apart from y 160, so rows three to five would lie at 220, 250 and
    // 280. The search below for lines starting with x 90 and a y beginning with 2 covers all
    // three.
    std::vector<std::string> texts = TextsDrawn();
    ExpectShown(texts, {{90, 160, " 1:First Sign"},
                        {90, 190, " 2:？？？？"},
                        {90, 320, "使用者:A"},
                        {100, 350, "[ミ:  0  ア:  1  シ:  0  　      計:  1  挑:  3]"},
                        {120, 380, "first card"},
                        {120, 410, "of two"}});
    // The folder has two cards: nothing is drawn on the rows after them.
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(),
                      [](const std::string& line) { return line.starts_with("DrawText 90 2"); }),
        0);

    // The second card was never met, so its user and story must stay hidden and its counts are all
    // zero.
    Tap(key::Down);
    texts = TextsDrawn();
    EXPECT_TRUE(Shows(texts, 90, 320, "使用者:？？？？"));
    EXPECT_TRUE(Shows(texts, 100, 350, "[ミ:  0  ア:  0  シ:  0  　      計:  0  挑:  0]"));
    EXPECT_FALSE(Shows(texts, 120, 380, "second card"));
}

TEST_F(RecordsScreensWithRecords, TheSecondYesErasesEveryRecordAndItsFile) {
    OpenRecords();
    Tap(key::Z);
    Tap(key::S);
    EXPECT_TRUE(Shows(TextsDrawn(), 240, 170, "スコア初期化？"));
    Tap(key::Z);
    ASSERT_EQ(Title().menuState, CStart::ResetQuestion);
    const std::vector<std::string> texts = TextsDrawn();
    ExpectShown(texts, {{240, 170, "ほんとに？"}, {260, 200, "ほんと！"}, {260, 230, "むり"}});
    // The records beneath are still drawn.
    EXPECT_TRUE(Shows(texts, 90, 160, " 1:First Sign"));
    // After the first yes the records must still be as they were.
    EXPECT_EQ(Play().records->scoreTable[0][0].score, 2345670);

    // This second yes is the one that erases.
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::SpellRecords);
    EXPECT_FALSE(Screens().resetConfirmed);
    EXPECT_EQ(Play().records->scoreTable[0][0].score, 100000);
    EXPECT_EQ(Play().SpellRecord(0)->metTotal, 0);
    for (int mode = 0; mode < 5; ++mode) {
        // All five modes get a file of default records, although only the first had a file before.
        EXPECT_EQ(folder.Read("TEXTDATA/Score" + std::to_string(mode) + ".dat"), kDefaultScores);
    }
    // One line of zeros for each of the two cards.
    EXPECT_EQ(folder.Read("TEXTDATA/SpellData.dat"), std::string(kZeroCounts) + kZeroCounts);
}

// Score and spell files that were edited by hand or damaged.
class RecordsScreensWithBadFiles : public RecordsScreens {
  protected:
    void SetUp() override {
        // Each line is broken in its own way: numbers at the limits of int, an overlong date, a
        // missing date, an empty line, and letters where numbers belong.
        folder.Write("TEXTDATA/Score0.dat",
                     "2147483647 -7 7 0 " + std::string(40, '9') +
                         "\n-5 99999 -1 -1 雪雪雪雪\n3 1 2147483647\n\n7 6 -2147483648 x\nabc\n");
        // The second line has no number at all.
        folder.Write("TEXTDATA/SpellData.dat", "1500 -4 999999 -1 2 3 4 5 6 7 \nx\n");
        RecordsScreens::SetUp();
    }
};

TEST_F(RecordsScreensWithBadFiles, EveryValueDrawsAsItsDefinedTextAndStaysAsRead) {
    OpenRecords();
    std::vector<std::string> texts = TextsDrawn();
    // The forty nines are cut to nine characters when drawn.
    ExpectShown(
        texts,
        {{80, 200, "2147483647(-7)"}, {390, 200, "999999999"}, {80, 240, "        -5(99999)"}});
    // The row at y 320 is left out: it belongs to the empty fourth line, which has no bad ship
    // number to show.
    for (int y : {200, 240, 280, 360}) {
        EXPECT_TRUE(Shows(texts, 220, y, "----------")) << y;
        EXPECT_TRUE(Shows(texts, 310, y, "（--）")) << y;
    }
    // The file's value stays, so the file is written back as it was read.
    EXPECT_EQ(Play().records->scoreTable[0][2].ship, 2147483647);
    // This is the fifth line of the file, so the empty line before it must have taken up a place
    // of its own.
    EXPECT_EQ(Play().records->scoreTable[0][4].ship, INT_MIN);

    // The fourth ship's count is drawn as blanks until it is unlocked, and the 7 is wanted below.
    Play().unlocked = 1;
    Tap(key::Z);
    texts = TextsDrawn();
    EXPECT_TRUE(Shows(texts, 90, 160, " 1:First Sign"));
    // The met count of 1500 is drawn as 999, the most that three digits hold, while the captured
    // total of -4 fits and is drawn as it is.
    EXPECT_TRUE(Shows(texts, 100, 350, "[ミ:  4  ア:  5  シ:  6  ユ:  7  計: -4  挑:999]"));
}

// A name file of twelve cards: the pages reach cards 1-10 and no further.
class RecordsScreensWithManyCards : public RecordsScreens {
  protected:
    void SetUp() override {
        std::string names;
        std::string counts;
        // Each card takes four lines in the name file. It is marked as met once, because the
        // screen would otherwise show question marks in place of its name.
        for (int card = 1; card <= 12; ++card) {
            names += "Card" + std::to_string(card) + "\nuser\nthree\nfour\n";
            counts += "1 0 1 0 0 0 0 0 0 0 \n";
        }
        folder.WriteScrambled("TEXTDATA/SpellName.dat", names);
        folder.Write("TEXTDATA/SpellData.dat", counts);
        RecordsScreens::SetUp();
    }
};

TEST_F(RecordsScreensWithManyCards, TwoPagesShowCardsOneToTenOnly) {
    OpenRecords();
    Tap(key::Z);
    std::vector<std::string> seen;
    // The third pass is back on the first page, which shows that there are two pages and no third.
    for (int page = 0; page < 3; ++page) {
        for (const std::string& line : TextsDrawn()) {
            // The column and the text together pick out the card rows; the user line is drawn in
            // the same column.
            if (line.starts_with("DrawText 90 ") && line.find(":Card") != std::string::npos) {
                seen.push_back(line);
            }
        }
        Tap(key::Right);
    }
    // Three views of five rows each. It stops the test here if rows are missing, since the lines
    // below index into the list.
    ASSERT_EQ(seen.size(), 15u);
    EXPECT_EQ(seen[0], Drawn(90, 160, " 1:Card1"));
    EXPECT_EQ(seen[4], Drawn(90, 280, " 5:Card5"));
    EXPECT_EQ(seen[5], Drawn(90, 160, " 6:Card6"));
    EXPECT_EQ(seen[9], Drawn(90, 280, "10:Card10"));
    EXPECT_EQ(seen[10], seen[0]);
}

}  // namespace
