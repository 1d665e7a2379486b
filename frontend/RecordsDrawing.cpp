// The records screens' drawing: texts in white in the default font, over the
// title's dimmed background.
#include <cstddef>
#include <string>

#include "frontend/CRecordsScreens.h"
#include "frontend/CStart.h"
#include "frontend/RecordsText.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "save/CSpellData.h"
#include "save/Records.h"

namespace {
constexpr int kOpaque = 255;

constexpr int kTitleX = 230;
constexpr int kTitleY = 40;
constexpr int kTitleSourceY = 35;
constexpr int kTitleWidth = 140;
constexpr int kTitleHeight = 35;
constexpr int kHelpX = 420;
constexpr int kBackHelpY = 440;
constexpr int kShotHelpY = 460;

constexpr const char* kScoreHeader = "    Score       SubShot            Date   ";
constexpr int kHeaderX = 90;
constexpr int kHeaderY = 160;
constexpr int kFirstPlaceY = 200;
constexpr int kPlaceSpacing = 40;
constexpr int kScoreX = 80;
constexpr int kOptionX = 220;
constexpr int kLabelX = 310;
constexpr int kDateX = 390;
constexpr int kModeNameX = 220;
constexpr int kModeNameY = 110;
constexpr int kModeNameWidth = 147;
constexpr int kModeNameHeight = 34;

constexpr int kCardX = 90;
constexpr int kFirstCardY = 160;
constexpr int kCardSpacing = 30;
constexpr int kUserX = 90;
constexpr int kUserY = 320;
constexpr int kCountsX = 100;
constexpr int kCountsY = 350;
constexpr int kStoryX = 120;
constexpr int kStoryY = 380;
constexpr int kStorySpacing = 30;
constexpr int kSpellTitleX = 204;
constexpr int kSpellTitleY = 110;
constexpr int kSpellTitleSourceY = 175;
constexpr int kSpellTitleWidth = 192;
constexpr int kCardCursorX = 70;
constexpr int kCardCursorY = 168;

constexpr int kQuestionX = 240;
constexpr int kQuestionY = 170;
constexpr int kAnswerX = 260;
constexpr int kYesY = 200;
constexpr int kAnswerSpacing = 30;
constexpr int kResetCursorX = 230;
constexpr int kResetCursorY = 205;
// The question's panel, dark enough to read over the records beneath it.
constexpr int kPanelLeft = 200;
constexpr int kPanelTop = 160;
constexpr int kPanelRight = 380;
constexpr int kPanelBottom = 262;
constexpr int kPanelAlpha = 210;
// Before and after the first yes.
constexpr const char* kQuestion[] = {"スコア初期化？", "ほんとに？"};
constexpr const char* kYes[] = {"初期化！", "ほんと！"};
constexpr const char* kNo[] = {"いやだ", "むり"};

// DrawText takes a C string, which stays valid here because the string behind the reference
// outlives the call, even when the caller passes a temporary.
void Text(int x, int y, const std::string& text) {
    DrawText(x, y, text.c_str(), MakeColor(255, 255, 255), 0);
}

void Cursor(int x, int y, int image) {
    DrawImageRotated(x, y, 1.0, 0.0, image, 1, 0);
}

// The heading cell and the back hint are the same on both screens. Only the shot key's hint
// differs, as it names the screen that key turns to.
void ScreenTitle(const CRecordsScreens::Art& art, const char* shotHelp) {
    DrawImageRect(kTitleX, kTitleY, 0, kTitleSourceY, kTitleWidth, kTitleHeight, art.menuTexts, 1,
                  0);
    Text(kHelpX, kBackHelpY, "BOMB_KEY :戻る");
    Text(kHelpX, kShotHelpY, shotHelp);
}
}  // namespace

// The state decides which records are shown: during the fade it is shownState, and under the reset
// question it is returnState, so the records asked about stay visible beneath the panel. Any
// result other than SpellRecords draws the scores.
void CRecordsScreens::Draw(int state, const Art& art, CShooting& play, int cursorWobble,
                           int alpha) const {
    SetBlendMode(alpha < kOpaque ? BlendMode::Alpha : BlendMode::None, alpha);
    const int screen = state == CStart::RecordsFade
                           ? shownState
                           : (state == CStart::ResetQuestion ? returnState : state);
    const bool asking = state == CStart::ResetQuestion;
    if (screen == CStart::SpellRecords) {
        // The question's cursor is the only one while it shows.
        DrawSpells(art, play, cursorWobble, !asking);
    } else {
        DrawScores(art, play);
    }
    // The question comes last so that its panel covers the records. It sets its own blending and
    // does not follow `alpha`.
    if (asking) {
        DrawReset(art, cursorWobble);
    }
    SetBlendMode(BlendMode::None, 0);
}

// scorePage is used unchecked, both as the index into scoreTable and as the cell number of the
// mode's name, so it has to be a valid mode.
void CRecordsScreens::DrawScores(const Art& art, const CShooting& play) const {
    Text(kHeaderX, kHeaderY, kScoreHeader);
    const scorefiles::Places& places =
        play.records->scoreTable[static_cast<std::size_t>(scorePage)];
    for (std::size_t place = 0; place < places.size(); ++place) {
        const scorefiles::ScoreEntry& entry = places[place];
        // Places count from 0, so the third one, index 2, lands at 200 + 40 * 2 = 280.
        const int y = kFirstPlaceY + kPlaceSpacing * static_cast<int>(place);
        Text(kScoreX, y, recordstext::ScoreText(entry));
        Text(kOptionX, y, recordstext::OptionName(entry.ship));
        Text(kLabelX, y, recordstext::ShipLabelText(entry.ship));
        Text(kDateX, y, entry.date);
    }
    // The mode names are stacked 34 pixels apart in their sheet: page 2 reads from y 68.
    DrawImageRect(kModeNameX, kModeNameY, 0, kModeNameHeight * scorePage, kModeNameWidth,
                  kModeNameHeight, art.modeNames, 1, 0);
    ScreenTitle(art, "SHOT_KEY:スペルカード");
}

// Draws one page of cards as a list and, beneath it, the details of the card in row spellRow.
// `withCursor` is false while the reset question shows its own cursor.
void CRecordsScreens::DrawSpells(const Art& art, CShooting& play, int cursorWobble,
                                 bool withCursor) const {
    const bool allShips = play.unlocked != 0;
    const int first = spellPage * kSpellRows;
    for (int row = 0; row < kSpellRows; ++row) {
        const CSpellData* record = play.SpellRecord(first + row);
        // The records end here, so a last page may be shorter than kSpellRows. Leaving the loop
        // also means that the details appear only for a row that has a record.
        if (record == nullptr) {
            break;
        }
        // Records are indexed from 0 but shown from 1: the first row of page 0 is card 1.
        Text(kCardX, kFirstCardY + kCardSpacing * row,
             recordstext::CardLine(first + row + 1, *record));
        if (row != spellRow) {
            continue;
        }
        // A card never met keeps its texts and counts hidden.
        const CSpellData* met = record->metTotal > 0 ? record : nullptr;
        Text(kUserX, kUserY, recordstext::UserLine(met));
        Text(kCountsX, kCountsY, recordstext::CountsLine(met, allShips));
        // Being met is not enough for these two lines; they stay hidden until the card has been
        // captured at least once.
        if (met != nullptr && met->capturedTotal > 0) {
            Text(kStoryX, kStoryY, record->text3);
            Text(kStoryX, kStoryY + kStorySpacing, record->text4);
        }
    }
    DrawImageRect(kSpellTitleX, kSpellTitleY, 0, kSpellTitleSourceY, kSpellTitleWidth, kTitleHeight,
                  art.menuTexts, 1, 0);
    ScreenTitle(art, "SHOT_KEY:スコア");
    if (withCursor) {
        // The cursor's y lies 8 pixels below the y of the row's text, 168 against 160, and both
        // move by the same spacing.
        Cursor(kCardCursorX + cursorWobble, kCardCursorY + kCardSpacing * spellRow, art.cursor);
    }
}

void CRecordsScreens::DrawReset(const Art& art, int cursorWobble) const {
    // Only the panel is translucent. Without the change back to None, the question and its answers
    // would be drawn at 210 as well.
    SetBlendMode(BlendMode::Alpha, kPanelAlpha);
    DrawFilledBox(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, MakeColor(0, 0, 0));
    SetBlendMode(BlendMode::None, 0);
    // One index picks from all three text tables, so the question always appears with the answers
    // that belong to it.
    const std::size_t step = resetConfirmed ? 1 : 0;
    Text(kQuestionX, kQuestionY, kQuestion[step]);
    Text(kAnswerX, kYesY, kYes[step]);
    Text(kAnswerX, kYesY + kAnswerSpacing, kNo[step]);
    // resetCursor 0 points at yes, y 205, and 1 at no, y 235.
    Cursor(kResetCursorX + cursorWobble, kResetCursorY + kAnswerSpacing * resetCursor, art.cursor);
}
