// The title's settings screen and the key-configuration screen below it.
#include <algorithm>
#include <array>
#include <cstddef>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "app/KeyState.h"
#include "app/ScreenSettings.h"
#include "frontend/CStart.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "save/SettingsFile.h"
#include "script/CText.h"

namespace {
constexpr int kOpaque = 255;
// Values not chosen are drawn at 100/255 of the screen's alpha.
constexpr int kDimmedShare = 100;
// At least one life is needed but bombs may be 0, so the bombs have one choice more than their
// maximum and the lives do not.
constexpr int kLivesChoices = settingsfile::kMaxLives;
constexpr int kBombsChoices = settingsfile::kMaxBombs + 1;
constexpr int kVolumeStep = 5;

// Both screens: cells of "title/keycon.dds" are 25 high, rows 40 apart from y 120.
constexpr int kRowHeight = 25;
constexpr int kLabelX = 110;
constexpr int kLabelWidth = 128;
constexpr int kFirstRowY = 120;
constexpr int kRowSpacing = 40;
constexpr int kCursorX = 90;
constexpr int kCursorY = 130;

// Settings screen cells.
constexpr int kSettingLabelSourceX = 128;
constexpr int kSettingLabelSourceY = 150;
constexpr int kKeysLabelSourceY = 225;
constexpr int kDefaultsSourceY = 125;
constexpr int kBackSourceY = 150;
constexpr int kDigitSourceY = 275;
constexpr int kDigitWidth = 16;
constexpr int kChoicesX = 248;
constexpr int kChoiceSpacing = 32;
constexpr int kSwitchSourceY = 200;
constexpr int kSwitchWidth = 64;
// The volume's last digit ends where its percent sign begins.
constexpr int kVolumeRightX = 300;
constexpr int kVolumeDigitSpacing = 20;
constexpr int kPercentSourceX = 160;
constexpr int kPercentWidth = 20;
constexpr int kTitleY = 40;
constexpr int kTitleHeight = 35;

// Key-configuration screen cells.
constexpr int kKeyFrameSourceX = 128;
constexpr int kKeyFrameWidth = 32;
constexpr int kIconX = 288;
constexpr int kIconWidth = 30;

// What both screens end with: the restore-defaults and back rows, the screen's title
// (a cell of "title/titleStr.dds") and the cursor.
struct ScreenEnd {
    int defaultsRow;
    int titleX;
    int titleSourceY;
    int titleWidth;
};
constexpr ScreenEnd kSettingsScreen = {CStart::SettingDefaults, 230, 70, 140};
constexpr ScreenEnd kKeysScreen = {CStart::KeyDefaults, 204, 140, 192};

// The order a newly pressed pad button is looked for; the first found is bound.
constexpr std::array<int, 10> kBindOrder = {34, 32, 11, 9, 27, 12, 25, 31, 4, 5};

struct ButtonIcon {
    int slot;
    int sourceX;
    int sourceY;
};
// Each slot of kBindOrder has its cell here. A slot added there needs one too, or
// DrawKeyConfiguration shows its row without an icon.
constexpr std::array<ButtonIcon, 10> kButtonIcons = {{
    {34, 176, 0},
    {32, 176, 25},
    {9, 176, 50},
    {27, 176, 75},
    {12, 176, 100},
    {11, 208, 0},
    {25, 208, 25},
    {31, 208, 50},
    {4, 208, 75},
    {5, 208, 100},
}};

// In C++ -1 % 5 is -1, so the count is added before the second remainder: (-1 + 5) % 5 = 4, the
// last entry.
int Wrap(int value, int count) {
    return (value % count + count) % count;
}

// Labels, values and icons take their height from here, so a row's parts stay level: row 3 is at
// 120 + 40 * 3 = 240.
int RowY(int row) {
    return kFirstRowY + kRowSpacing * row;
}

// Leaves alpha blending switched on for whatever is drawn next; DrawSettingsScreens turns it off
// once the whole screen is done.
void DrawCell(int x, int y, int sourceX, int sourceY, int width, int height, int image, int alpha) {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImageRect(x, y, sourceX, sourceY, width, height, image, 1, 0);
}

struct Sheets {
    int cells;
    int titles;
    int cursor;
};

void DrawLastRowsAndTitle(const Sheets& sheets, const ScreenEnd& screen, int wobble, int cursor,
                          int alpha) {
    DrawCell(kLabelX, RowY(screen.defaultsRow), 0, kDefaultsSourceY, kLabelWidth, kRowHeight,
             sheets.cells, alpha);
    // The back row is taken to follow the restore-defaults row directly, so the entries of both
    // screens have to keep that order.
    DrawCell(kLabelX, RowY(screen.defaultsRow + 1), 0, kBackSourceY, kLabelWidth, kRowHeight,
             sheets.cells, alpha);
    DrawCell(screen.titleX, kTitleY, 0, screen.titleSourceY, screen.titleWidth, kTitleHeight,
             sheets.titles, alpha);
    // The cursor sets no blending of its own and takes over the title cell's alpha, so it fades
    // along with the rest.
    DrawImageRotated(kCursorX + wobble, kCursorY + kRowSpacing * cursor, 1.0, 0.0, sheets.cursor, 1,
                     0);
}

// A digit 0-9 of the sheet's digit row.
void DrawDigit(int x, int y, int digit, int image, int alpha) {
    DrawCell(x, y, kDigitWidth * digit, kDigitSourceY, kDigitWidth, kRowHeight, image, alpha);
}
}  // namespace

// Copies the window mode, lives and bombs into working values that the screen edits; they are
// applied in LeaveSettings. Volume and music have no such copy and change in playScene at once.
void CStart::OpenSettings() {
    menuState = SettingsFade;
    slideIn = true;
    settingsCursor = SettingLives;
    windowedWanted = windowedNow;
    // The choice is an index from 0 while lives count from 1: 3 lives are choice 2. The bombs need
    // no shift.
    livesChoice = playScene->startLives - 1;
    bombsChoice = playScene->startBombs;
    TitleElementsLeave();
}

void CStart::StepSettings() {
    if (Pressed(kSlotUp) || Pressed(kSlotDown)) {
        settingsCursor = Wrap(settingsCursor + (Pressed(kSlotUp) ? -1 : 1), SettingsEntries);
        PlayMenuSound(SoundCursor);
    } else if (Pressed(kSlotLeft) || Pressed(kSlotRight)) {
        ChangeSetting(Pressed(kSlotLeft) ? -1 : 1);
    } else if (ActionPressed(Action::Shot)) {
        ChooseSetting();
    } else if (ActionPressed(Action::Bomb)) {
        // The bomb key does not leave the screen, it only moves the cursor to the back entry. The
        // shot key then leaves and saves.
        settingsCursor = SettingBack;
        PlayMenuSound(SoundCancel);
    }
}

// Lives and bombs go round from end to end, while the volume stops at its ends. The remaining
// entries have nothing to change sideways and return without a sound.
void CStart::ChangeSetting(int direction) {
    if (settingsCursor == SettingLives) {
        livesChoice = Wrap(livesChoice + direction, kLivesChoices);
    } else if (settingsCursor == SettingBombs) {
        bombsChoice = Wrap(bombsChoice + direction, kBombsChoices);
    } else if (settingsCursor == SettingVolume) {
        // A hand-edited volume off the steps of five still stops at the ends.
        const int volume =
            std::clamp(playScene->volume + kVolumeStep * direction, 0, settingsfile::kMaxVolume);
        // At either end the clamp gives back the old value, and the press stays silent. From 3,
        // one step down gives -2, held at 0, and the next press does nothing.
        if (volume == playScene->volume) {
            return;
        }
        playScene->volume = volume;
        // The menu sounds are adjusted before the cursor sound below is played, so the player can
        // judge the new volume by it.
        SetVolumeOfMenuSounds();
    } else {
        return;
    }
    PlayMenuSound(SoundCursor);
}

// Entries that break out of the switch share the decide sound at the end. Those that return do
// not: LeaveSettings plays its own, and lives, bombs and volume do not react to the shot key.
void CStart::ChooseSetting() {
    switch (settingsCursor) {
        case SettingWindow:
            // Only the wish changes here. The switch itself reloads images and sounds, so it waits
            // until the screen is left.
            windowedWanted = !windowedWanted;
            break;
        case SettingMusic:
            playScene->musicOff = playScene->musicOff == 0 ? 1 : 0;
            if (playScene->musicOff == 0) {
                PlayTitleMusic();
            } else {
                StopSound(titleMusic);
            }
            break;
        case SettingKeys:
            menuState = KeyConfiguration;
            keyCursor = 0;
            // The button that chose this entry must not bind at once.
            ReadPadOnly(GetPadState(1));
            break;
        case SettingDefaults: {
            // The window mode and the key bindings are not touched by this entry; the bindings
            // have a restore entry of their own on the key screen.
            const settingsfile::Settings defaults;
            // Music that was off comes back with the setting.
            if (playScene->musicOff != 0) {
                playScene->musicOff = 0;
                PlayTitleMusic();
            }
            playScene->volume = settingsfile::kRestoredVolume;
            SetVolumeOfMenuSounds();
            // The choices have to follow the defaults as well, because LeaveSettings writes
            // startLives and startBombs from them and would otherwise bring the old numbers back.
            livesChoice = defaults.startLives - 1;
            bombsChoice = defaults.startBombs;
            // The bombs follow only when the screen is left.
            playScene->startLives = defaults.startLives;
            break;
        }
        case SettingBack:
            LeaveSettings();
            return;
        default:
            return;
    }
    PlayMenuSound(SoundDecide);
}

// The fade out is begun first, so that a rebuilt title can override it with the main menu. The
// sound comes last, after the sounds may have been loaded anew.
void CStart::LeaveSettings() {
    LeaveSubScreen(SettingsFade);
    // The rebuilt title comes back at once: the cross-fade would show the old frame.
    if (ApplyWindowMode()) {
        menuState = MainMenu;
        slideStep = 0;
        slideTimer = 0.0f;
    }
    // Turns the index back into a number of lives, choice 2 into 3. Both values have to be in
    // playScene before SaveSettings is called.
    playScene->startLives = livesChoice + 1;
    playScene->startBombs = bombsChoice;
    playScene->SaveSettings();
    PlayMenuSound(SoundDecide);
}

// Tells whether the screen was rebuilt, not whether the wished mode was reached: a refused switch
// goes through the same reloading and returns true too.
bool CStart::ApplyWindowMode() {
    if (windowedWanted == windowedNow) {
        return false;
    }
    windowedNow = windowedWanted;
    if (SetWindowedMode(windowedWanted ? 1 : 0) == -1) {
        // The switch was refused, so both flags go back to the old mode. With the two equal again,
        // leaving the screen later does not retry by itself.
        windowedNow = !windowedWanted;
        windowedWanted = windowedNow;
    }
    // What belonged to the old screen is made again in order: mode, drawing defaults, font, images
    // and sounds, the text box's image. The music starts only after the sounds have been loaded.
    SetScreenMode(kScreenWidth, kScreenHeight, colourBits, kRefreshRate);
    SetDrawingDefaults();
    SetFontType(kAntialiasedFont);
    LoadImagesAndSounds();
    game->text->ReloadBoxImage();
    PlayTitleMusic();
    return true;
}

// On an action's row every button of kBindOrder binds, the shot button included, so it cannot
// choose anything there. The player has to move down to the last two rows to restore the defaults
// or go back.
void CStart::StepKeyConfiguration() {
    ReadPadOnly(GetPadState(1));
    // Moving is tested first, so a button pressed in the same frame as a direction binds nothing.
    if (Pressed(kSlotUp) || Pressed(kSlotDown)) {
        keyCursor = Wrap(keyCursor + (Pressed(kSlotUp) ? -1 : 1), KeyEntries);
        PlayMenuSound(SoundCursor);
    } else if (keyCursor < kActionCount) {
        // If 34 and 11 are pressed in the same frame, 34 is bound, as it stands earlier in the
        // list.
        const auto pressed = std::find_if(kBindOrder.begin(), kBindOrder.end(), [this](int slot) {
            return IsPadKey(slot, keystate::Pressed);
        });
        if (pressed != kBindOrder.end()) {
            playScene->Bind(keyCursor, *pressed);
            PlayMenuSound(SoundDecide);
        }
    } else if (ActionPressed(Action::Shot)) {
        if (keyCursor == KeyDefaults) {
            playScene->ResetBindings();
        } else {
            // Goes straight back without a fade. settingsCursor was not changed meanwhile, so it
            // still points at the keys entry.
            menuState = Settings;
        }
        PlayMenuSound(SoundDecide);
    }
}

void CStart::DrawSettingsScreens() {
    if (menuState == SettingsFade) {
        // During the cross-fade the settings take part only while their alpha is above 0;
        // otherwise nothing of them is drawn.
        if (const int alpha = CrossFadeAlpha(); alpha > 0) {
            DrawSettings(alpha);
        }
    } else if (menuState == Settings) {
        DrawSettings(kOpaque);
    } else if (menuState == KeyConfiguration) {
        DrawKeyConfiguration();
    }
    SetBlendMode(BlendMode::None, 0);
}

void CStart::DrawSettings(int alpha) {
    const int sheet = images.keyConfig;
    // The share is taken of the current alpha, so unchosen values fade with the screen: 100 at
    // alpha 255, and 128 * 100 / 255 = 50 at 128.
    const int dimmed = alpha * kDimmedShare / kOpaque;
    // An entry's number gives both its row and its label's place in the sheet, so the enum's order
    // has to match the picture. The keys label lies elsewhere in the sheet and is drawn on its
    // own.
    for (int entry = SettingLives; entry <= SettingVolume; ++entry) {
        DrawCell(kLabelX, RowY(entry), kSettingLabelSourceX,
                 kSettingLabelSourceY + kRowHeight * entry, kLabelWidth, kRowHeight, sheet, alpha);
    }
    DrawCell(kLabelX, RowY(SettingKeys), 0, kKeysLabelSourceY, kLabelWidth, kRowHeight, sheet,
             alpha);
    for (int j = 0; j < kLivesChoices; ++j) {
        // Lives show the digits from 1, so choice j is drawn as j + 1. The bombs below start with
        // the digit 0.
        DrawDigit(kChoicesX + kChoiceSpacing * j, RowY(SettingLives), j + 1, sheet,
                  j == livesChoice ? alpha : dimmed);
    }
    for (int j = 0; j < kBombsChoices; ++j) {
        DrawDigit(kChoicesX + kChoiceSpacing * j, RowY(SettingBombs), j, sheet,
                  j == bombsChoice ? alpha : dimmed);
    }
    // The switch has two cells side by side, and the second, at x 64, stands for windowed. In the
    // music row the second stands for music off.
    DrawCell(kChoicesX, RowY(SettingWindow), kSwitchWidth * (windowedWanted ? 1 : 0),
             kSwitchSourceY, kSwitchWidth, kRowHeight, sheet, alpha);
    DrawCell(kChoicesX, RowY(SettingMusic), kSwitchWidth * (playScene->musicOff != 0 ? 1 : 0),
             kSwitchSourceY, kSwitchWidth, kRowHeight, sheet, alpha);
    // Right-aligned: the digits are drawn from the last one leftwards.
    int volume = std::clamp(playScene->volume, 0, settingsfile::kMaxVolume);
    int x = kVolumeRightX - kDigitWidth;
    // The body runs before the test so that a volume of 0 still shows one digit. For 85, the 5 is
    // drawn at x 284 and the 8 at 264.
    do {
        DrawDigit(x, RowY(SettingVolume), volume % 10, sheet, alpha);
        volume /= 10;
        x -= kVolumeDigitSpacing;
    } while (volume > 0);
    DrawCell(kVolumeRightX, RowY(SettingVolume), kPercentSourceX, kDigitSourceY, kPercentWidth,
             kRowHeight, sheet, alpha);
    DrawLastRowsAndTitle({sheet, images.menuTexts, images.cursor}, kSettingsScreen, cursorWobble,
                         settingsCursor, alpha);
}

// Each action has a label, a frame and the icon of the button bound to it. The frame is drawn
// before the icon, which lies to its right at x 288.
void CStart::DrawKeyConfiguration() {
    const int sheet = images.keyConfig;
    for (int entry = 0; entry < kActionCount; ++entry) {
        const int y = RowY(entry);
        DrawCell(kLabelX, y, 0, kRowHeight * entry, kLabelWidth, kRowHeight, sheet, kOpaque);
        DrawCell(kChoicesX, y, kKeyFrameSourceX, kRowHeight * entry, kKeyFrameWidth, kRowHeight,
                 sheet, kOpaque);
        const int slot = playScene->GetBinding(entry);
        const auto icon =
            std::find_if(kButtonIcons.begin(), kButtonIcons.end(),
                         [slot](const ButtonIcon& button) { return button.slot == slot; });
        // A binding may hold a slot without a cell in the icon table; its frame is then drawn with
        // no icon beside it.
        if (icon != kButtonIcons.end()) {
            DrawCell(kIconX, y, icon->sourceX, icon->sourceY, kIconWidth, kRowHeight, sheet,
                     kOpaque);
        }
    }
    DrawLastRowsAndTitle({sheet, images.menuTexts, images.cursor}, kKeysScreen, cursorWobble,
                         keyCursor, kOpaque);
}
