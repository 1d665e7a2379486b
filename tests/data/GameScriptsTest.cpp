// The game's own scripts as the build lays them out in TEXTDATA/: every file
// the play and event scenes can ask for exists, and each one walks through its
// reader using only commands, enemy kinds, items and pictures the game has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CGame.h"
#include "effect/CEffect.h"
#include "effect/CItemBase.h"
#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "play/CShooting.h"
#include "play/stage/CShotText.h"
#include "play/stage/StageLine.h"
#include "script/CText.h"
#include "script/ScriptLines.h"
#include "script/TextScramble.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

namespace {
namespace fs = std::filesystem;
using stageline::Command;

constexpr int kFramesIntoPlay = 80;
constexpr int kStageCount = 5;
constexpr int kShips = 4;
constexpr int kSpellCards = 20;
constexpr int kSpellLines = 4;
constexpr int kMaxTextLines = 6;
// A bound on the playback loop: a dialogue that never ends fails its test instead of hanging the
// run.
constexpr int kDialogueFrameLimit = 20000;
constexpr const char* kCommentMark = "#";

// Binary mode keeps every byte as it is on disk, which the scrambled file needs. A file that
// cannot be opened gives an empty string, and the test for missing files relies on that.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

fs::path TextData() {
    return fs::path(ZENTARI_GAME_FOLDER) / "TEXTDATA";
}

// The lines are split by the game's own reader, so the tests see what the game sees. The text is
// copied out before Clear, because the buffers go with the list.
std::vector<std::string> ScriptLinesOf(const std::string& name) {
    ObjectList<CTextBuffer> lines;
    scriptlines::Append(ReadFile(TextData() / name), lines);
    std::vector<std::string> out;
    lines.ForEach([&out](CTextBuffer* line) { out.push_back(line->text); });
    lines.Clear();
    return out;
}

// Splits at any white space, so runs of blanks do not matter. A blank line gives an empty vector,
// and callers must check for that before they read word 0.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

bool IsComment(const std::string& line) {
    // Matches only at the very first character. A mark after leading blanks does not make the line
    // a comment.
    return line.rfind(kCommentMark, 0) == 0;
}

// Every name the play scene asks for: the stage scripts of the five-stage
// modes, the extra modes and the staff roll, and their dialogue numbers.
std::vector<std::string> StageScripts() {
    std::vector<std::string> names;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        names.push_back("CF_Stage" + std::to_string(stage) + ".dat");
    }
    for (int stage = 1; stage <= 3; ++stage) {
        names.push_back("EX_Stage" + std::to_string(stage) + ".dat");
    }
    return names;
}

// bossCues is the number of times the script must stop for its boss, which is also the number of
// its ReadDiscon lines.
struct Dialogue {
    std::string name;
    int bossCues;
};

std::vector<Dialogue> StageDialogues() {
    std::vector<Dialogue> dialogues;
    for (int ship = 0; ship < kShips; ++ship) {
        for (int stage = 1; stage <= kStageCount; ++stage) {
            // The last boss stops its fight once more to speak before its final form.
            const int cues = stage == kStageCount ? 2 : 1;
            // Five numbers for each ship: ship 0 has 1 to 5 and ship 3 has 16 to 20.
            dialogues.push_back({"event" + std::to_string(stage + 5 * ship) + ".dat", cues});
        }
        // Two more numbers for each ship, starting at 25: ship 0 has 25 and 26, ship 3 has 31 and
        // 32. The numbers 21 to 24 are not in the list.
        dialogues.push_back({"event" + std::to_string(1 + 2 * ship + 24) + ".dat", 1});
        dialogues.push_back({"event" + std::to_string(1 + 2 * ship + 25) + ".dat", 1});
    }
    return dialogues;
}

std::vector<std::string> Endings() {
    std::vector<std::string> names;
    for (int variant = 0; variant < 2; ++variant) {
        for (int ship = 0; ship < kShips; ++ship) {
            // The second variant starts at 8, not at 4, so the names are end0 to end3 and end8 to
            // end11.
            names.push_back("end" + std::to_string(ship + 8 * variant) + ".dat");
        }
    }
    return names;
}

// The pictures of the generated data set, relative to BITMAP/.
const std::set<std::string>& Pictures() {
    // The manifest is read on the first call only, and later calls return the same set.
    static const std::set<std::string> pictures = [] {
        std::set<std::string> names;
        std::istringstream manifest(ReadFile(fs::path(ZENTARI_DATA_SOURCE) / "manifest.txt"));
        const std::string folder = "BITMAP/";
        for (std::string line; std::getline(manifest, line);) {
            const std::vector<std::string> words = Words(line);
            // Only the first word of a manifest line is a path. The folder is cut off because the
            // scripts name their pictures without it.
            if (!words.empty() && words[0].rfind(folder, 0) == 0) {
                names.insert(words[0].substr(folder.size()));
            }
        }
        return names;
    }();
    return pictures;
}

// A name missing from the manifest and a picture that was not built are reported separately. Both
// checks let the walk go on, so one run lists every bad picture.
void ExpectPicture(const std::string& file, const std::string& where) {
    EXPECT_TRUE(Pictures().count(file) == 1) << where << ": " << file << " is not in the manifest";
    EXPECT_TRUE(fs::exists(fs::path(ZENTARI_GAME_FOLDER) / "BITMAP" / file))
        << where << ": " << file << " was not generated";
}

// A play scene entered from the built scripts, to ask its spawn and item
// tables what each number makes.
class GameScripts : public ::testing::Test {
  protected:
    // The session works in a temporary folder, which SetUp fills with the built scripts before
    // Boot so that the game runs on those.
    GameScripts() : session(folder.Path()) {}

    void SetUp() override {
        for (const fs::directory_entry& entry : fs::directory_iterator(TextData())) {
            folder.Write("TEXTDATA/" + entry.path().filename().string(), ReadFile(entry.path()));
        }
        ASSERT_TRUE(session.Boot());
        session.Game().RequestStartGame(CShooting::ModeFirst, 0);
        ASSERT_TRUE(session.StepFrames(kFramesIntoPlay));
    }

    // All four lists are counted, because a spawn number need not make an enemy: an effect, a
    // bullet or an item also shows that the slot is filled.
    int Population() {
        CShooting& play = session.Play();
        return play.enemies.Count() + play.effects.Count() + play.enemyShots.Count() +
               play.items.Count();
    }
    void EmptyField() {
        CShooting& play = session.Play();
        play.enemies.Clear();
        play.effects.Clear();
        play.enemyShots.Clear();
        play.items.Clear();
    }
    // The field is emptied first so that only this spawn is counted, and again afterwards so that
    // nothing is left for the next check. No frame is stepped, so only what the call makes at once
    // counts.
    bool EnemyKindMakesSomething(int kind) {
        EmptyField();
        session.Play().SpawnEnemy(kind, 150, 0);
        const bool made = Population() > 0;
        EmptyField();
        return made;
    }
    bool ItemKindMakesSomething(int kind) {
        EmptyField();
        session.Play().PlaceItem(kind, 150, 200);
        const bool made = Population() > 0;
        EmptyField();
        return made;
    }

    // Must stay declared before session: members are built in this order, and the session's
    // constructor needs the folder's path. They are destroyed in reverse, so the folder outlives
    // the session.
    TempGameFolder folder;
    HeadlessSession session;
};

TEST_F(GameScripts, EveryRequestedFileIsBuilt) {
    std::vector<std::string> names = StageScripts();
    for (const Dialogue& dialogue : StageDialogues()) {
        names.push_back(dialogue.name);
    }
    const std::vector<std::string> endings = Endings();
    names.insert(names.end(), endings.begin(), endings.end());
    names.push_back("SpellName.dat");
    for (const std::string& name : names) {
        // An empty string stands for a missing file as well as an empty one.
        EXPECT_FALSE(ReadFile(TextData() / name).empty()) << name;
    }
}

TEST_F(GameScripts, StageScriptsUseOnlyKnownCommandsKindsAndItems) {
    const std::set<std::string> commandWords = {"Wait", "Enemy", "Boss", "Item", "BGChg", "End"};
    for (const std::string& name : StageScripts()) {
        const std::vector<std::string> lines = ScriptLinesOf(name);
        ASSERT_FALSE(lines.empty()) << name;
        std::string last;
        for (const std::string& line : lines) {
            // Looked up before the comment test, because a comment is harmless only if the reader
            // finds no command in it either.
            const Command command = stageline::FindCommand(line);
            if (IsComment(line)) {
                EXPECT_EQ(command, Command::None)
                    << name << ": a comment the reader runs: " << line;
                continue;
            }
            const std::vector<std::string> words = Words(line);
            // A blank line fails here and ends the test, since word 0 is read next.
            ASSERT_FALSE(words.empty()) << name;
            // Two conditions: the reader must find a command in the line, and its first word must
            // be spelled exactly like one in the set.
            EXPECT_TRUE(command != Command::None && commandWords.count(words[0]) == 1)
                << name << ": not a command: " << line;
            // read tells how many of these slots were filled. The checks on it are fatal, so that
            // a leftover -1 is never used as a kind.
            int values[3] = {-1, -1, -1};
            const int read = stageline::ScanNumbers(line, values, 3);
            if (command == Command::Enemy) {
                ASSERT_GE(read, 1) << name << ": " << line;
                EXPECT_TRUE(EnemyKindMakesSomething(values[0]))
                    << name << ": enemy kind " << values[0] << " has an empty slot";
            } else if (command == Command::Item) {
                ASSERT_GE(read, 1) << name << ": " << line;
                EXPECT_TRUE(ItemKindMakesSomething(values[0]))
                    << name << ": item kind " << values[0] << " places nothing";
            } else if (command == Command::Boss) {
                // A boss line must carry exactly one number, while enemy and item lines may carry
                // more than one.
                ASSERT_EQ(read, 1) << name << ": " << line;
                EXPECT_TRUE(values[0] >= 1 && values[0] <= 10) << name << ": " << line;
            }
            // Comments skip this step, so a comment at the end of a script does not hide its
            // closing command.
            last = line;
        }
        // The reader stops at the last line: a boss fight or the stage's end.
        const Command closing = stageline::FindCommand(last);
        EXPECT_TRUE(closing == Command::Boss || closing == Command::End)
            << name << " ends with: " << last;
    }
}

// The dialogue commands, and which of their words name pictures.
struct DialogueCommand {
    const char* name;
    // Positions within the split line, where word 0 is the command itself: {1, 2} means the two
    // words right after it.
    std::vector<int> pictureWords;
};
const std::vector<DialogueCommand> kDialogueCommands = {
    {"TextDisp", {}},       {"End", {}},         {"LoadTex", {1, 2}},  {"ChangeTex", {2, 3}},
    {"RectDraw", {}},       {"RectEnd", {}},     {"SetTexStatus", {}}, {"TexDraw", {}},
    {"TexErase", {}},       {"TexFront", {}},    {"TexBack", {}},      {"SetColor", {}},
    {"LoadCentTex", {1}},   {"ChangeBG", {1}},   {"StopTime", {}},     {"ChgTexPos", {}},
    {"ChgTexRAndPos", {1}}, {"SetFontSize", {}}, {"ReadDiscon", {}},
};

// Walks the lines as the engine reads them; returns how many boss cues it met.
int CheckDialogueLines(const std::string& name) {
    // The loop uses an index, not a range, because a text block takes up several lines. Text lines
    // are never matched against the command table.
    const std::vector<std::string> lines = ScriptLinesOf(name);
    int cues = 0;
    std::string last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsComment(line)) {
            continue;
        }
        const std::vector<std::string> words = Words(line);
        const auto command = std::find_if(
            kDialogueCommands.begin(), kDialogueCommands.end(),
            [&words](const DialogueCommand& c) { return !words.empty() && words[0] == c.name; });
        EXPECT_TRUE(command != kDialogueCommands.end()) << name << ": not a command: " << line;
        if (command == kDialogueCommands.end()) {
            // An unknown command has been reported by now. It must be skipped, since the iterator
            // points past the table and is read below.
            continue;
        }
        for (int word : command->pictureWords) {
            // ChangeTex names its second picture only for both sides.
            if (word < static_cast<int>(words.size())) {
                ExpectPicture(words[word], name);
            }
        }
        if (std::string(command->name) == "TextDisp") {
            std::size_t text = 0;
            // Looks one line ahead and stops just before the closing ".". With TextDisp at 10,
            // text at 11 and 12 and the dot at 13, i ends at 12 with a count of 2. The step below
            // moves it to 13, and the loop goes on at 14. Lines starting with the comment mark
            // count as text here.
            while (i + 1 < lines.size() && lines[i + 1] != ".") {
                ++i;
                ++text;
            }
            EXPECT_LE(text, static_cast<std::size_t>(kMaxTextLines))
                << name << ": block before line " << i;
            EXPECT_LT(i + 1, lines.size()) << name << ": a text block without its \".\"";
            ++i;
        }
        cues += std::string(command->name) == "ReadDiscon" ? 1 : 0;
        // line still refers to the command, even after a text block has moved i forward, so a
        // script that ends in a text block fails the check for "End".
        last = line;
    }
    EXPECT_EQ(last, "End") << name;
    return cues;
}

TEST_F(GameScripts, StageDialoguesStopForTheirBossAndEnd) {
    for (const Dialogue& dialogue : StageDialogues()) {
        EXPECT_EQ(CheckDialogueLines(dialogue.name), dialogue.bossCues) << dialogue.name;
    }
}

// An ending has no boss fight to hand over to, so a single ReadDiscon in it is an error.
TEST_F(GameScripts, EndingsEndWithoutABossCue) {
    for (const std::string& name : Endings()) {
        EXPECT_EQ(CheckDialogueLines(name), 0) << name;
    }
}

// The engine itself plays each dialogue to its end with the skip key held,
// resumed at every boss cue as the play scene and the last boss do.
TEST_F(GameScripts, TheDialogueEnginePlaysEveryScriptToItsEnd) {
    // The running scene's own text engine is reused for every script, which is why each round
    // starts with Clear.
    CText& text = *session.Play().text;
    std::vector<Dialogue> scripts = StageDialogues();
    for (const std::string& name : Endings()) {
        scripts.push_back({name, 0});
    }
    for (const Dialogue& script : scripts) {
        text.Clear();
        ASSERT_TRUE(text.Load(script.name)) << script.name;
        ASSERT_TRUE(text.Begin()) << script.name;
        int cues = 0;
        int result = CText::Running;
        // Running out of frames leaves result at something other than ScriptEnded, and the check
        // after the loop reports it.
        for (int frame = 0; frame < kDialogueFrameLimit && result != CText::ScriptEnded; ++frame) {
            result = text.Step(false, true);
            if (result == CText::BossCue) {
                ++cues;
                // No boss is there to continue the dialogue, so the loop does it at once. The cues
                // counted here must match the number expected from reading the script's lines.
                text.Resume();
            }
        }
        EXPECT_EQ(result, CText::ScriptEnded) << script.name;
        EXPECT_EQ(cues, script.bossCues) << script.name;
    }
    text.Clear();
}

TEST_F(GameScripts, SpellNamesHoldFourLinesForEachCard) {
    // This file is stored scrambled, so it has to be turned back into plain text before it can be
    // split into lines.
    const std::string plain = textscramble::Unscramble(ReadFile(TextData() / "SpellName.dat"));
    std::istringstream in(plain);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    // 20 cards of 4 lines make 80, with blank lines left out of the count. The check is fatal
    // because the loop below indexes up to that size.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSpellCards * kSpellLines));
    for (int card = 0; card < kSpellCards; ++card) {
        // The name and its user are what the spell bar and the records screen show.
        EXPECT_NE(lines[card * kSpellLines].find("「"), std::string::npos) << "card " << card;
        // Sizes are in bytes, not characters. The name must be the longer of the two, so a card
        // with these lines swapped fails.
        EXPECT_LT(lines[card * kSpellLines + 1].size(), lines[card * kSpellLines].size())
            << "card " << card;
    }
}

}  // namespace
