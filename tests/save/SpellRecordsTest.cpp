// The spell-card files: the card texts read from the scrambled name file, the
// counts read and written through the data file, and when a game stores them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CGame.h"
#include "boss/spell/SpellBarState.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "save/CSpellData.h"
#include "save/SpellFiles.h"
#include "script/TextScramble.h"
#include "stage/StageScene.h"

namespace {
constexpr const char* kDataPath = "TEXTDATA/SpellData.dat";
constexpr const char* kNamePath = "TEXTDATA/SpellName.dat";
// Matches CountsLine for a record without counts: each of the ten zeros has a space after it, the
// last one too, and exact comparisons below depend on that last space.
constexpr const char* kZeroLine = "0 0 0 0 0 0 0 0 0 0 \n";

struct CardTexts {
    std::string name, text2, text3, text4;
};

// Runs `plain` through the real reader, scrambled first because AppendCards expects it so. The
// texts are copied into values, since the records belong to a list that ends with this function.
// On the way it checks that the indexes run 0, 1, 2 in list order.
std::vector<CardTexts> CardsOf(const std::string& plain) {
    ObjectList<CSpellData> records;
    spellfiles::AppendCards(textscramble::Scramble(plain), records);
    std::vector<CardTexts> cards;
    int index = 0;
    for (const CSpellData* record = records.Head(); record != nullptr; record = record->next) {
        EXPECT_EQ(record->index, index++);
        cards.push_back({record->name, record->text2, record->text3, record->text4});
    }
    return cards;
}

std::string Groups(int count) {
    std::string plain;
    for (int n = 0; n < count; ++n) {
        plain += "card" + std::to_string(n) + "\nb\nc\nd\n";
    }
    return plain;
}

TEST(SpellNameFile, FourNonEmptyLinesMakeACard) {
    // Blank lines are passed over wherever they stand, so they neither fill a field nor close a
    // group: the first card takes the first four texts, with "one" as text3, and "Last" opens the
    // second.
    const std::vector<CardTexts> cards = CardsOf("扇符「風花」\n天音\n\n\none\ntwo\nLast\nonly\n");
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].name, "扇符「風花」");
    EXPECT_EQ(cards[0].text2, "天音");
    EXPECT_EQ(cards[0].text4, "two");
    // Cut short by the end of the file, the group is still a card.
    EXPECT_EQ(cards[1].name, "Last");
    EXPECT_EQ(cards[1].text2, "only");
    EXPECT_EQ(cards[1].text3, "");
    EXPECT_EQ(cards[1].text4, "");
}

TEST(SpellNameFile, EdgesOfTheFile) {
    EXPECT_TRUE(CardsOf("").empty());
    EXPECT_TRUE(CardsOf("\n\n\n").empty());
    EXPECT_EQ(CardsOf("a\nb\nc\nd\nno line feed").size(), 2u);
    EXPECT_EQ(CardsOf("a\nb\nc\nd\nno line feed").back().name, "no line feed");
    // 25 groups are 100 lines, but reading stops at 20 cards, so the last one kept is number 19
    // counting from 0.
    EXPECT_EQ(CardsOf(Groups(25)).size(), 20u);
    EXPECT_EQ(CardsOf(Groups(25)).back().name, "card19");
}

TEST(SpellNameFile, LongLinesAreCutAtACharacterBoundary) {
    std::string wide;
    for (int n = 0; n < 100; ++n) {
        wide += "雪";  // three bytes each
    }
    const std::vector<CardTexts> cards = CardsOf(wide + "\n" + std::string(300, 'x') + "\nc\nd\n");
    ASSERT_EQ(cards.size(), 1u);
    // The limit is 254 bytes. 84 characters take 252 and the 85th would end at byte 255, so it is
    // dropped whole instead of being split. The one-byte letters of text2 fill the limit exactly.
    EXPECT_EQ(cards[0].name, wide.substr(0, 252));
    EXPECT_EQ(cards[0].text2, std::string(254, 'x'));
}

TEST(SpellDataFile, CountsAreReadInFileOrderAndCapped) {
    struct Case {
        const char* line;
        std::vector<int>
            expected;  // metTotal, capturedTotal, met by ship 0-3, captured by ship 0-3
    };
    // In the first line the 3 in fifth place is metByShip[2] and the 1 in ninth place is
    // capturedByShip[2]. The cap of 999 works upwards only, so -3 is kept. Reading stops at the
    // first word that is no number: the 7 after "x" is not moved up into the free place.
    const Case cases[] = {
        {"3 1 0 0 3 0 0 0 1 0 ", {3, 1, 0, 0, 3, 0, 0, 0, 1, 0}},
        {"1500 999 1000 1 2 3 4 5 6 7", {999, 999, 999, 1, 2, 3, 4, 5, 6, 7}},
        // What the line does not give stays as it was (42 here).
        {"5 6 x 7", {5, 6, 42, 42, 42, 42, 42, 42, 42, 42}},
        {"", {42, 42, 42, 42, 42, 42, 42, 42, 42, 42}},
        {"99999999999999999999 -3", {999, -3, 42, 42, 42, 42, 42, 42, 42, 42}},
    };
    for (const Case& c : cases) {
        CSpellData record(0, "");
        // The 42 marks a count the reader left alone; with the usual zeros, "not read" and "read
        // as 0" would look the same.
        record.metTotal = record.capturedTotal = 42;
        record.metByShip.fill(42);
        record.capturedByShip.fill(42);
        spellfiles::ReadCounts(c.line, record);
        const std::vector<int> read = {record.metTotal,          record.capturedTotal,
                                       record.metByShip[0],      record.metByShip[1],
                                       record.metByShip[2],      record.metByShip[3],
                                       record.capturedByShip[0], record.capturedByShip[1],
                                       record.capturedByShip[2], record.capturedByShip[3]};
        EXPECT_EQ(read, c.expected) << "line \"" << c.line << "\"";
    }
}

TEST(SpellDataFile, ALineHoldsTenCountsEachFollowedByASpace) {
    CSpellData record(0, "");
    // The input has no space after the 10 and the output does, so the reader takes a line either
    // way while the writer keeps to one form.
    spellfiles::ReadCounts("1 2 3 4 5 6 7 8 9 10", record);
    EXPECT_EQ(spellfiles::CountsLine(record), "1 2 3 4 5 6 7 8 9 10 \n");
    EXPECT_EQ(spellfiles::CountsLine(CSpellData(1, "")), kZeroLine);
}

TEST(SpellDataFile, AtMostTwentyLinesOfAtMost254Bytes) {
    std::string raw;
    for (int n = 0; n < 25; ++n) {
        raw += std::to_string(n) + "\n";
    }
    const std::vector<std::string> lines = spellfiles::DataLines(raw + std::string(300, '1'));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[19], "19");
    EXPECT_EQ(spellfiles::DataLines(std::string(300, '1')).front().size(), 254u);
}
}  // namespace

namespace stagetest {

// Plays the spell-card files through a whole game session. The files are read when the game
// starts, so a test puts its data and name files in place before Enter. Counts change in memory
// during play and reach the disk at a game end or a reset.
class SpellRecords : public StageScene {
  protected:
    // SpellRecord gives null for a card the name file does not hold, so call this only for a card
    // known to have a record.
    CSpellData& Record(int n) { return *Play().SpellRecord(n); }
    // A game in which card 0 is met, left through the scene manager the way a game
    // over or a cleared extra stage leaves it.
    void MeetCardAndEndTheGame() {
        Enter();
        Play().StartSpellCard(0, 1000);
        // This only asks for the change of scene; the frames stepped afterwards carry it out, and
        // the counts are written on that way.
        session.Game().RequestReturnToTitle();
        StepUntilTitle();
    }
    void StepUntilTitle() {
        // The limit of 300 frames turns a game that never reaches the title into a failed check
        // instead of an endless loop. The ASSERT leaves this helper alone, and the calling test
        // goes on with its next line.
        for (int frames = 0; session.Game().currentSceneId != CGame::SceneTitle && frames < 300;
             ++frames) {
            Frames(1);
        }
        ASSERT_EQ(session.Game().currentSceneId, CGame::SceneTitle);
    }
    // The key is held for one step, and the plain frame after it sets this press apart from the
    // next one.
    void Press(int scanCode) {
        FrameInput input;
        input.deltaMs = kFrameMs;
        input.keysHeld.push_back(scanCode);
        session.Step(input);
        Frames(1);
    }
    // Picks boxes by their exact text, so that a box about something else in the same session does
    // not upset the count.
    std::vector<headless::ShownMessageBox> BoxesSaying(const std::string& text) {
        std::vector<headless::ShownMessageBox> found;
        for (const headless::ShownMessageBox& box : headless::TakeShownMessageBoxes()) {
            if (box.text == text) {
                found.push_back(box);
            }
        }
        return found;
    }
};

TEST_F(SpellRecords, CountsAreReadAtStartAndShownForTheCurrentShip) {
    folder.Write(kDataPath, "3 1 0 0 3 0 0 0 1 0 \n1500 1500 1500 0 0 0 1500 0 0 0 \n");
    Enter();
    EXPECT_EQ(Record(0).name, "First Sign");
    EXPECT_EQ(Record(0).text2, "A");
    // The first stored line splits into totals "3 1", met "0 0 3 0" and captured "0 0 1 0", which
    // puts both ship counts at index 2. In the second line each 1500 comes in as 999.
    EXPECT_EQ(Record(0).metByShip[2], 3);
    EXPECT_EQ(Record(0).capturedByShip[2], 1);
    EXPECT_EQ(Record(1).metTotal, 999);
    EXPECT_EQ(Record(1).capturedByShip[0], 999);
}

TEST_F(SpellRecords, AGameEndWritesTheCountsOfTheCardsMetInIt) {
    folder.Write(kDataPath, "4 2 4 0 0 0 2 0 0 0 \n");
    MeetCardAndEndTheGame();
    // One meeting with ship 0 raises the met total from 4 to 5 and that ship's own count from 4 to
    // 5, and leaves the captures as they were. The second card had no stored line, yet it gets one
    // of zeros, because a line is written for each record.
    EXPECT_EQ(folder.Read(kDataPath), std::string("5 2 5 0 0 0 2 0 0 0 \n") + kZeroLine);
    EXPECT_FALSE(folder.Exists(std::string(kDataPath) + ".tmp"));
}

TEST_F(SpellRecords, AGameLeftFromThePauseMenuStoresNothing) {
    Enter();
    Play().StartSpellCard(0, 1000);
    // Escape, Down and Z leave by way of the menu, without the RequestReturnToTitle that a normal
    // end goes through.
    Press(key::Escape);
    Frames(20);
    Press(key::Down);
    Press(key::Z);
    StepUntilTitle();
    EXPECT_FALSE(folder.Exists(kDataPath));
    // The next game, ended normally, stores again.
    session.Game().RequestStartGame(CShooting::ModeFirst, 0);
    // The scene is still the title when the request is made. Without these frames StepUntilTitle
    // could find the title at once and return before a game had begun.
    Frames(100);
    session.Game().RequestReturnToTitle();
    StepUntilTitle();
    // The test starts no card in the second game, so the 1 comes from the abandoned one: leaving
    // by the menu skips the write but does not take back the count in memory.
    EXPECT_EQ(folder.Read(kDataPath), std::string("1 0 1 0 0 0 0 0 0 0 \n") + kZeroLine);
}

TEST_F(SpellRecords, WithoutTheNameFileABoxSaysSoAndTheStoredCountsSurvive) {
    std::filesystem::remove(std::filesystem::path(folder.Path()) / kNamePath);
    // Without names there are no records, and writing out an empty list would wipe these two
    // lines. The file must therefore come through a game end byte for byte.
    const std::string stored = "7 1 7 0 0 0 1 0 0 0 \n9 9 9 0 0 0 9 0 0 0 \n";
    folder.Write(kDataPath, stored);
    Enter();
    const std::vector<headless::ShownMessageBox> boxes = BoxesSaying("スペルデータの読み込み失敗");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "エラー");
    EXPECT_EQ(boxes[0].style, MessageBoxStyle::OkError);
    EXPECT_EQ(Play().SpellRecord(0), nullptr);
    // A card declared without a record shows no bar and counts nowhere.
    Play().StartSpellCard(0, 1000);
    EXPECT_EQ(Play().spellBar->record, nullptr);
    session.Game().RequestReturnToTitle();
    StepUntilTitle();
    EXPECT_EQ(folder.Read(kDataPath), stored);
}

TEST_F(SpellRecords, AnUnwritableDataFileIsReportedAndLeftAlone) {
    // A folder under the data file's own name makes the write fail. It must still be a folder
    // afterwards, so a failed write may not remove what stands there.
    std::filesystem::create_directories(std::filesystem::path(folder.Path()) / kDataPath);
    MeetCardAndEndTheGame();
    const std::vector<headless::ShownMessageBox> boxes = BoxesSaying("スペルデータの書き込み失敗");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "エラー");
    EXPECT_EQ(boxes[0].style, MessageBoxStyle::OkError);
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(folder.Path()) / kDataPath));
}

TEST_F(SpellRecords, AResetZeroesEveryStoredCount) {
    std::filesystem::remove(std::filesystem::path(folder.Path()) / kNamePath);
    // One card against two stored lines: the reset has to clear the line that has no record as
    // well.
    folder.WriteScrambled(kNamePath, "Only Sign\na\nb\nc\n");
    folder.Write(kDataPath, "7 1 7 0 0 0 1 0 0 0 \n9 9 9 0 0 0 9 0 0 0 \n");
    Enter();
    Play().ResetSpellRecords();
    EXPECT_EQ(Record(0).metTotal, 0);
    EXPECT_EQ(Record(0).capturedByShip[0], 0);
    // Two zero lines, though there is one record, and they are on disk at once, without a game
    // end.
    EXPECT_EQ(folder.Read(kDataPath), std::string(kZeroLine) + kZeroLine);
}

}  // namespace stagetest
