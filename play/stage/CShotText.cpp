/*
 * Unscrambles a stage script into a list of lines and works through it with a cursor, at most one
 * line per frame. Frame either counts down a wait or takes the next line, and RunLine hands that
 * line to the method for its command, which acts on the play scene. Attach must come before the
 * first running frame, and Start must follow each load, because loading leaves the script stopped.
 */
#include "play/stage/CShotText.h"

#include <algorithm>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/stage/StageLine.h"
#include "script/CText.h"
#include "script/TextScramble.h"

namespace {
constexpr const char* kTextFolder = "TEXTDATA/";
constexpr const char* kLoadFailedText = "テキストデータの読み込み失敗";
constexpr const char* kLoadFailedCaption = "エラー";

constexpr float kWaitTickSeconds = 0.1f;
// Ten ticks of 0.1 seconds make one wait unit about a second, so "Wait 3" takes 30 ticks.
constexpr int kTicksPerWaitUnit = 10;

// Without x in the line: StageRandom() % 154 + 154, 1..307 since the remainder may be negative.
constexpr int kDefaultXSpan = 154;
constexpr int kDefaultEnemyY = 0;
constexpr int kDefaultItemY = 512;
// Positions far beyond any screen are pulled in, so that arithmetic on them cannot overflow.
constexpr int kCoordinateLimit = 100000;

constexpr int kBossNumberFirst = 1;
constexpr int kBossNumberLast = 10;
constexpr int kBossX = 192;
constexpr int kBossY = 0;
// On this stage a Boss line leaves the enemies and their shots in place.
constexpr int kNoBossClearStage = 3;

int ClampCoordinate(int value) {
    return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}
}  // namespace

// Keeps plain pointers taken from the owner, so its play scene must exist by now and outlive their
// use.
void CShotText::Attach(CGame* owner) {
    game = owner;
    app = owner->app;
    playScene = owner->playScene.get();
    state = Stopped;
    delayTimer = 0.0f;
    delay = 0.0f;
}

bool CShotText::Load(const std::string& name) {
    std::string scrambled;
    // A failed read returns before anything is replaced: the previous lines, cursor and fileName
    // stay.
    if (!ReadResourceFile((kTextFolder + name).c_str(), scrambled)) {
        ShowMessageBox(kLoadFailedText, kLoadFailedCaption, MessageBoxStyle::OkError);
        return false;
    }
    fileName = name;
    LoadText(scrambled);
    return true;
}

void CShotText::LoadText(const std::string& scrambled) {
    Clear();
    const std::string plain = textscramble::Unscramble(scrambled);
    std::size_t start = 0;
    // Blank lines are not stored, so they cost no frame; a last line without a line feed is kept.
    // For example, "a", an empty line and "b" give two entries.
    while (start < plain.size()) {
        std::size_t end = plain.find(textscramble::kLineFeed, start);
        if (end == std::string::npos) {
            end = plain.size();
        }
        std::string line = plain.substr(start, end - start);
        // A line ends at a NUL byte, as C text always did.
        line.resize(std::min(line.size(), line.find('\0')));
        if (!line.empty()) {
            lines.Append(new CTextBuffer(std::move(line)));
        }
        start = end + 1;
    }
    cursor = lines.Head();
}

void CShotText::Clear() {
    lines.Clear();
    // The cursor points into the list just emptied, so it must not survive it.
    cursor = nullptr;
    state = Stopped;
    // A new script starts without the old one's pending delay.
    delayTimer = 0.0f;
    delay = 0.0f;
    ResetWait();
}

void CShotText::ResetWait() {
    waitUnits = 0;
    waitTicks = 0;
    waitTimer = 0.0f;
}

// Acts only during a wait, so it cannot start a stopped script; a running script's delay is left
// alone.
void CShotText::StopWait() {
    if (state == Waiting) {
        state = Running;
        ResetWait();
    }
}

// One branch per frame: the frame that finishes a wait runs no line, the next one does.
void CShotText::Frame() {
    if (state == Waiting) {
        WaitStep();
    } else if (state == Running) {
        RunStep();
    }
}

void CShotText::WaitStep() {
    waitTimer += app->frameDelta;
    if (waitTimer < kWaitTickSeconds) {
        return;
    }
    // Time beyond the tick is dropped, so uneven frames stretch the wait.
    waitTimer = 0.0f;
    if (++waitTicks < kTicksPerWaitUnit) {
        return;
    }
    // A full unit has passed. With waitLength 2 the script runs again after the twentieth tick.
    waitTicks = 0;
    if (++waitUnits >= waitLength) {
        state = Running;
        ResetWait();
    }
}

// With a delay of 0 one line runs each frame; a delay of 0.5 left by the previous line holds the
// next back until that much time has added up.
void CShotText::RunStep() {
    delayTimer += app->frameDelta;
    if (delayTimer < delay) {
        return;
    }
    // Cleared before the line runs, because RunLine may set a new delay that must last until the
    // next step.
    delayTimer = 0.0f;
    delay = 0.0f;
    // A script that runs out of lines ends the stage as "End" would.
    if (cursor == nullptr) {
        EndStage();
        return;
    }
    const CTextBuffer* line = cursor;
    // Moved on before the line runs, so that CommandsLeft, called from RunBoss, looks only at
    // later lines and not at the Boss line itself.
    cursor = cursor->next;
    RunLine(line->text);
}

void CShotText::RunLine(const std::string& line) {
    switch (stageline::FindCommand(line)) {
        case stageline::Command::Wait:
            RunWait(line);
            break;
        case stageline::Command::Enemy:
            RunEnemy(line);
            break;
        case stageline::Command::Boss:
            RunBoss(line);
            break;
        case stageline::Command::Item:
            RunItem(line);
            break;
        case stageline::Command::BackgroundChange:
            playScene->BackgroundChange();
            break;
        case stageline::Command::End:
            EndStage();
            break;
        case stageline::Command::None:
            break;
    }
}

void CShotText::RunWait(const std::string& line) {
    // Stays 0 when the line gives no number; zero and negative lengths are skipped and the script
    // simply goes on.
    int length = 0;
    stageline::ScanNumbers(line, &length, 1);
    if (length > 0) {
        state = Waiting;
        waitLength = length;
        ResetWait();
    }
}

void CShotText::RunEnemy(const std::string& line) {
    // The default x is drawn whether or not the line gives one.
    int values[3] = {0, playScene->StageRandom() % kDefaultXSpan + kDefaultXSpan, kDefaultEnemyY};
    // The first number is required, the other two are optional. "Enemy 5 -MW" reads 5, stops at
    // the mark because no digit follows its minus, keeps the default position and then sets a
    // delay of 0.5.
    if (stageline::ScanNumbers(line, values, 3) > 0) {
        playScene->SpawnEnemy(values[0], ClampCoordinate(values[1]), ClampCoordinate(values[2]));
    }
    delay = stageline::DelayAfter(line);
}

void CShotText::RunItem(const std::string& line) {
    // Draws its random x exactly as an Enemy line does, so both advance the stage's random
    // sequence by one.
    int values[3] = {0, playScene->StageRandom() % kDefaultXSpan + kDefaultXSpan, kDefaultItemY};
    if (stageline::ScanNumbers(line, values, 3) > 0) {
        playScene->PlaceItem(values[0], ClampCoordinate(values[1]), ClampCoordinate(values[2]));
    }
    delay = stageline::DelayAfter(line);
}

// Unrecognised lines are passed over, but "End" counts as a command. The cursor itself does not
// move.
bool CShotText::CommandsLeft() const {
    for (const CTextBuffer* line = cursor; line != nullptr; line = line->next) {
        if (stageline::FindCommand(line->text) != stageline::Command::None) {
            return true;
        }
    }
    return false;
}

void CShotText::RunBoss(const std::string& line) {
    int number = 0;
    stageline::ScanNumbers(line, &number, 1);
    // The field is cleared before the boss is created, and even when the line's number turns out
    // to be missing or out of range.
    if (playScene->stage != kNoBossClearStage) {
        playScene->ClearEnemyShots();
        playScene->KillAllEnemies();
    }
    if (number >= kBossNumberFirst && number <= kBossNumberLast) {
        // Script numbers start at 1 and creator indexes at 0, so "Boss 1" asks for index 0.
        playScene->CreateBoss(number - kBossNumberFirst, kBossX, kBossY);
        playScene->midStageBoss = CommandsLeft();
    }
    // The script halts behind the Boss line; it goes on from the following line only when Start is
    // called.
    state = Stopped;
}

void CShotText::EndStage() {
    // Stopping also makes the end happen once: a running script with a null cursor would end the
    // stage again on the next frame.
    state = Stopped;
    playScene->talking = 0;
    playScene->text->Clear();
    playScene->StageCleared();
}
