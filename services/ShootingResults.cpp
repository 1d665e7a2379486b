// The results panel over the play field: the ship's picture wiped in, the
// title row, and the table of a stage bonus or of a whole game.
#include <array>
#include <cstdio>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/StripWipe.h"
#include "player/PlayerState.h"

namespace {
constexpr StripWipe kPanelWipe{.x = 60, .y = 60, .sourceX = 5, .strips = 16, .height = 365};

// Each value is a row of the title sheet, cut out at row * kTitleHeight: the game-over title
// starts at 2 * 30 = 60.
enum TitleRow { TitleStageClear = 0, TitleAllClear = 1, TitleGameOver = 2 };
constexpr int kTitleX = 101;
constexpr int kTitleY = 80;
constexpr int kTitleWidth = 247;
constexpr int kTitleHeight = 30;

constexpr int kModeNameX = 182;
constexpr int kModeNameY = 125;
constexpr int kModeNameWidth = 84;
constexpr int kModeNameHeight = 20;

constexpr int kLabelX = 90;
// Both tables start here. Six stage rows 30 apart end at 320, leaving room for the items line at
// 350; five final rows 40 apart end at 330.
constexpr int kRowsTop = 170;
constexpr int kStageRowStep = 30;
constexpr int kStageValueX = 270;
constexpr int kItemsLineY = 350;
constexpr int kFinalRowStep = 40;
constexpr int kFinalValueX = 250;

// The order must match the values array in DrawResults, which pairs label and value by index
// alone.
constexpr std::array<const char*, 6> kStageLabels = {"    難易度", "   ステージ",  "     ボム",
                                                     "     ミス",  "  霊撃初期数", "  自機初期数"};
constexpr std::array<const char*, 5> kFinalLabels = {
    "    取得スコア", "    自機被弾数", "     敵撃破数", "   ボム使用回数", "  得点アイテム数"};

constexpr const char* kPromptText = "SHOT_KEY:Next Stage";
constexpr int kPromptRight = 600;
constexpr int kPromptY = 460;

void DrawLine(int x, int y, const char* line) {
    DrawText(x, y, line, MakeColor(255, 255, 255), 0);
}

// The buffer holds any 32-bit int: a colon, at most 11 characters and the terminator.
void DrawValue(int x, int y, int value) {
    char line[32];
    std::snprintf(line, sizeof line, ":%d", value);
    DrawLine(x, y, line);
}
}  // namespace

// Draws from the state kept in stageEnd and changes none of it, so the wipe and the step must be
// advanced elsewhere.
void CShooting::DrawResults() {
    const StageEndState& end = *stageEnd;
    kPanelWipe.Draw(end.wipe, playerState->resultPicture);
    // Until this step is reached only the wiped picture is drawn, so no text appears over a
    // half-open panel.
    if (end.step < StageEndState::ShownStep) {
        return;
    }
    const bool gameOver = end.state == StageEndState::GameOver;
    // The stage bonus appears only between stages of the modes up to ModeSecond. A game over, the
    // last stage or a later mode gets the whole-game table instead.
    const bool stageTable = !gameOver && stage < kLastStage && gameMode <= ModeSecond;
    const int titleRow = gameOver ? TitleGameOver : stageTable ? TitleStageClear : TitleAllClear;
    DrawImageRect(kTitleX, kTitleY, 0, titleRow * kTitleHeight, kTitleWidth, kTitleHeight,
                  resultTitleImage, 1, 0);
    // The mode number picks the row directly, so the sheet must follow the order of the modes:
    // mode 2 is cut out at 2 * 20 = 40.
    DrawImageRect(kModeNameX, kModeNameY, 0, gameMode * kModeNameHeight, kModeNameWidth,
                  kModeNameHeight, modeNameImage, 1, 0);
    if (stageTable) {
        const StageEndState::Bonus& bonus = end.bonus;
        // Listed in the order of kStageLabels; changing one list means changing the other.
        const std::array<int, 6> values = {bonus.mode,   bonus.stage,      bonus.bombs,
                                           bonus.misses, bonus.startBombs, bonus.startLives};
        for (std::size_t i = 0; i < kStageLabels.size(); ++i) {
            const int y = kRowsTop + kStageRowStep * static_cast<int>(i);
            DrawLine(kLabelX, y, kStageLabels[i]);
            DrawValue(kStageValueX, y, values[i]);
        }
        char line[96];
        // The padded widths keep the signs in place in a fixed-width font: 5 items print as two
        // spaces and a 5. The total is printed as stored in the bonus, not multiplied out here.
        std::snprintf(line, sizeof line, "点 %3d × %7d ＝ %d", stageItems, bonus.sum, bonus.total);
        DrawLine(kLabelX, kItemsLineY, line);
    } else {
        // Whole-game figures, in the order of kFinalLabels.
        const std::array<int, 5> values = {score, playerState->misses, totalKills,
                                           playerState->bombsUsed, pointItems};
        for (std::size_t i = 0; i < kFinalLabels.size(); ++i) {
            const int y = kRowsTop + kFinalRowStep * static_cast<int>(i);
            DrawLine(kLabelX, y, kFinalLabels[i]);
            DrawValue(kFinalValueX, y, values[i]);
        }
    }
    // Right-aligned by measuring the text: a width of 180 would start it at 600 - 180 = 420. It is
    // drawn under either table.
    DrawLine(kPromptRight - MeasureText(kPromptText, -1, 0), kPromptY, kPromptText);
}
