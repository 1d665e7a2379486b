// The title's game mode and character selection.
#include <cstddef>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "frontend/CStart.h"
#include "frontend/MenuCursor.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "save/Records.h"

namespace {
constexpr int kOpaque = 255;
constexpr int kFadePerFrame = 16;
constexpr int kDimmedColumn = 127;

constexpr int kBaseCharacters = 3;
constexpr int kAllCharacters = 4;
constexpr int kArrowFlashFrames = 5;

// Column layout with three characters, and with all four.
struct ColumnLayout {
    int width;
    int offsetX;
    int portraitSourceX;
    int portraitWidth;
    int nameOffset;
    int subtitleOffset;
};
// Three columns of 214 from x -1 start at -1, 213 and 427 and reach 641, which covers a width of
// 640.
constexpr ColumnLayout kThreeColumns = {214, -1, 3, 214, 169, 40};
// Four columns of 160 start at 0, 160, 320 and 480. The portraits are cut narrower, from further
// inside the picture.
constexpr ColumnLayout kFourColumns = {160, 0, 30, 160, 116, 14};
constexpr int kColumnTop = 48;
constexpr int kPortraitHeight = 345;
constexpr int kNameWidth = 44;
constexpr int kNameHeight = 265;
constexpr int kSubtitleY = 320;
constexpr int kSubtitleWidth = 132;
constexpr int kSubtitleHeight = 50;

constexpr int kModeBoxX = 223;
constexpr int kModeBoxY = 417;
constexpr int kModeNameX = 250;
constexpr int kModeNameY = 422;
constexpr int kModeNameWidth = 147;
constexpr int kModeNameHeight = 34;
constexpr int kArrowX = 305;
constexpr int kUpArrowY = 400;
constexpr int kDownArrowY = 461;
constexpr int kArrowWidth = 31;
constexpr int kArrowHeight = 14;
constexpr int kArrowFlashOut = 2;
constexpr int kCrossX = 170;
constexpr int kMarkY = 400;
constexpr int kClearX = 360;

constexpr float kBobTick = 0.1f;
constexpr int kBobReach = 5;
}  // namespace

// Puts the fade, the bobbing subtitle and the arrow flash back to their start, so that each visit
// opens alike. modeCursor and charCursor are left alone and keep the last choice.
void CStart::OpenSelect() {
    menuState = Select;
    TitleElementsLeave();
    band.Restart();
    selectAlpha = 0;
    subtitleBob = 0;
    bobTimer = 0.0f;
    arrowFlash = 0;
    bobDirection = 1;
    arrowDirection = 1;
}

// Clearing either of the first two modes is enough, but it counts only for the character who did
// it. `character` is used as a column unchecked.
bool CStart::ExtraModesOpen(int character) const {
    const auto& table = playScene->records->stageTable;
    const auto column = static_cast<std::size_t>(character);
    return table[CShooting::ModeFirst][column] == Records::kStageCleared ||
           table[CShooting::ModeSecond][column] == Records::kStageCleared;
}

// Takes one kind of input a frame, in the order mode, character, shot, back. A direction pressed
// together with the shot key therefore moves the cursor and starts nothing.
void CStart::StepSelect() {
    const bool unlocked = playScene->unlocked != 0;
    const int modes = unlocked ? kAllModes : kBaseModes;
    const int characters = unlocked ? kAllCharacters : kBaseCharacters;
    if (Pressed(kSlotUp) || Pressed(kSlotDown)) {
        arrowDirection = Pressed(kSlotUp) ? -1 : 1;
        // The number of entries depends on what is unlocked. With three characters, one step left
        // from 0 gives (-1 % 3 + 3) % 3 = 2, the last one.
        modeCursor = WrapCursor(modeCursor + arrowDirection, modes);
        arrowFlash = kArrowFlashFrames;
        PlayMenuSound(SoundCursor);
    } else if (Pressed(kSlotLeft) || Pressed(kSlotRight)) {
        charCursor = WrapCursor(charCursor + (Pressed(kSlotLeft) ? -1 : 1), characters);
        // The newly chosen column's subtitle starts from its rest position instead of taking over
        // the old column's offset.
        subtitleBob = 0;
        bobTimer = 0.0f;
        bobDirection = 1;
        PlayMenuSound(SoundCursor);
    } else if (ActionPressed(Action::Shot)) {
        // The cursor may rest on a mode that is still closed; it is refused only here. DrawModeBox
        // tests the same condition for its cross, so the two have to change together.
        if (modeCursor >= kBaseModes && !ExtraModesOpen(charCursor)) {
            PlayMenuSound(SoundCancel);
        } else {
            chosenMode = modeCursor;
            PlayMenuSound(SoundDecide);
            game->RequestStartGame(chosenMode, charCursor);
        }
    } else if (BackPressed()) {
        mainCursor = 0;
        menuState = MainMenu;
        PlayMenuSound(SoundCancel);
        TitleElementsReturn();
    }
    band.Update(game->app->frameDelta);
}

void CStart::DrawSelect() {
    // The fade advances once per drawing: 15 calls give 240, and the 16th would give 256 and is
    // held at 255.
    selectAlpha = selectAlpha + kFadePerFrame > kOpaque ? kOpaque : selectAlpha + kFadePerFrame;
    const bool fading = selectAlpha < kOpaque;
    SetBlendMode(fading ? BlendMode::Alpha : BlendMode::None, selectAlpha);
    DrawImage(0, 0, images.selectBack, 0);
    band.Draw(images.band);
    DrawColumns(selectAlpha);
    DrawModeBox(selectAlpha);
    SetBlendMode(BlendMode::None, 0);

    bobTimer += game->app->frameDelta;
    if (bobTimer >= kBobTick) {
        // The timer starts again from 0, so a long frame still moves the subtitle by a single
        // pixel.
        bobTimer = 0.0f;
        subtitleBob += bobDirection;
        // The direction turns only after a step has passed the reach, so the offset swings between
        // -6 and 6.
        if (subtitleBob > kBobReach) {
            bobDirection = -1;
        } else if (subtitleBob < -kBobReach) {
            bobDirection = 1;
        }
    }
}

void CStart::DrawColumns(int alpha) {
    const bool fading = alpha < kOpaque;
    const int count = playScene->unlocked != 0 ? kAllCharacters : kBaseCharacters;
    const ColumnLayout& layout = count == kAllCharacters ? kFourColumns : kThreeColumns;
    // The slide shrinks as the alpha grows: 15 pixels at alpha 16, 1 pixel at 240. At 255 the fade
    // is over and no offset is applied.
    const int slide = kFadePerFrame - alpha / kFadePerFrame;
    for (int i = 0; i < count; ++i) {
        const bool selected = i == charCursor;
        // Even and odd columns come in from opposite sides. Within a column the name moves against
        // the portrait, and the subtitle moves sideways.
        const int d = fading ? (i % 2 == 0 ? slide : -slide) : 0;
        // Half the alpha during the fade leads smoothly into the resting value: 240 / 2 is 120,
        // and then comes 127.
        const int columnAlpha = selected ? alpha : (fading ? alpha / 2 : kDimmedColumn);
        const int x = layout.width * i + layout.offsetX;
        SetBlendMode(BlendMode::Alpha, columnAlpha);
        DrawImageRect(x, kColumnTop + d, layout.portraitSourceX, 0, layout.portraitWidth,
                      kPortraitHeight, images.portraits[static_cast<std::size_t>(i)], 1, 0);
        DrawImageRect(x + layout.nameOffset, kColumnTop - d, kNameWidth * i, 0, kNameWidth,
                      kNameHeight, images.names, 1, 0);
        const int bob = selected && !fading ? subtitleBob : 0;
        DrawImageRect(x + layout.subtitleOffset + d, kSubtitleY + bob, 0, kSubtitleHeight * i,
                      kSubtitleWidth, kSubtitleHeight, images.subtitles, 1, 0);
    }
    // The loop leaves the last column's alpha set. The mode box is drawn next and relies on the
    // screen's own blending.
    SetBlendMode(fading ? BlendMode::Alpha : BlendMode::None, alpha);
}

void CStart::DrawModeBox(int alpha) {
    DrawImage(kModeBoxX, kModeBoxY, images.modeBox, 1);
    DrawImageRect(kModeNameX, kModeNameY, 0, kModeNameHeight * modeCursor, kModeNameWidth,
                  kModeNameHeight, images.modeNames, 1, 0);
    DrawImageRect(kArrowX, kUpArrowY, 0, 0, kArrowWidth, kArrowHeight, images.modeArrows, 1, 0);
    DrawImageRect(kArrowX, kDownArrowY, 0, kArrowHeight, kArrowWidth, kArrowHeight,
                  images.modeArrows, 1, 0);
    // arrowFlash counts drawings, so the arrow last used glows for five of them, moved 2 pixels
    // outwards. The blending is put back afterwards for the marks below.
    if (arrowFlash > 0) {
        const bool up = arrowDirection < 0;
        SetBlendMode(BlendMode::Add, kOpaque);
        DrawImageRect(kArrowX, up ? kUpArrowY - kArrowFlashOut : kDownArrowY + kArrowFlashOut, 0,
                      up ? 0 : kArrowHeight, kArrowWidth, kArrowHeight, images.modeArrows, 1, 0);
        SetBlendMode(alpha < kOpaque ? BlendMode::Alpha : BlendMode::None, alpha);
        --arrowFlash;
    }
    const auto column = static_cast<std::size_t>(charCursor);
    if (modeCursor >= kBaseModes && !ExtraModesOpen(charCursor)) {
        DrawImage(kCrossX, kMarkY, images.cross, 1);
    }
    // The clear mark belongs to the pair of mode and character under the cursors, so it can change
    // with either of them.
    if (playScene->records->stageTable[static_cast<std::size_t>(modeCursor)][column] ==
        Records::kStageCleared) {
        DrawImage(kClearX, kMarkY, images.modeClear, 1);
    }
}
