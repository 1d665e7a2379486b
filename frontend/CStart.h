// The title scene: the loading picture at power-on, the title build-up, the
// main menu, the game mode and character selection, and the cross-fades into
// the records and settings screens. A state number picks each frame's update
// and drawing.
#pragma once

#include <array>

#include "app/CAction.h"
#include "frontend/CRecordsScreens.h"
#include "frontend/CSelectLogo.h"
#include "frontend/CTitleBG.h"
#include "frontend/CTitleFader.h"
#include "frontend/CTitleLogo.h"
#include "frontend/CTitleRing.h"

class CGame;
class CShooting;

class CStart : public CAction {
  public:
    enum MenuState {
        Loading = 0,
        BuildUp = 1,
        MainMenu = 2,
        Select = 3,
        RecordsFade = 5,
        ScoreRecords = 6,
        SpellRecords = 7,
        ResetQuestion = 8,
        SettingsFade = 9,
        Settings = 10,
        KeyConfiguration = 11,
    };
    enum MainEntry { EntryStart = 0, EntryRecords = 1, EntrySettings = 2, EntryQuit = 3 };
    // The settings screen's entries, in cursor order.
    enum SettingsEntry {
        SettingLives = 0,
        SettingBombs = 1,
        SettingWindow = 2,
        SettingMusic = 3,
        SettingVolume = 4,
        SettingKeys = 5,
        SettingDefaults = 6,
        SettingBack = 7,
        SettingsEntries = 8,
    };
    // The key-configuration screen: one entry an action (Action order), then these.
    enum KeyEntry { KeyDefaults = 5, KeyBack = 6, KeyEntries = 7 };
    // In the order of the menu sound files (CStart.cpp).
    enum MenuSound { SoundDecide = 0, SoundCancel = 1, SoundCursor = 2, MenuSoundCount = 3 };
    static constexpr int kMenuEntries = 4;
    static constexpr int kLogoPieces = 5;
    static constexpr int kCharacters = 4;
    // Modes open from the start, and all the modes a player can choose.
    static constexpr int kBaseModes = 2;
    static constexpr int kAllModes = 4;
    // The start-up fade has finished once the scene manager has counted this far.
    static constexpr float kIntroHeld = 20.0f;

    CStart() = default;
    ~CStart() override;

    void Init(CGame* owner, int colourBits, bool windowed);
    void Frame() override;
    void Draw() override;

    void LoadTitle();
    // Frees the title's images, music and menu sounds.
    void ReleaseImages();
    void PlayTitleMusic();
    void EnterMainMenu();
    // The three menu sounds at the volume setting.
    void SetVolumeOfMenuSounds();
    // Carries out the window mode chosen on the settings screen and rebuilds what the
    // change discards; false when the mode was not to change.
    bool ApplyWindowMode();

    // The menus' key tests, all on newly pressed keys.
    bool Pressed(int slot) const;
    bool ActionPressed(Action action) const;
    // The bomb or the pause key.
    bool BackPressed() const;

    CGame* game = nullptr;
    CShooting* playScene = nullptr;

    int menuState = Loading;
    int mainCursor = 0;
    int modeCursor = 0;
    int charCursor = 0;
    int chosenMode = 0;
    bool slideIn = false;
    int slideStep = 0;
    float slideTimer = 0.0f;
    int loadAlpha = 255;
    // Counts up once the start-up fade has finished; the title builds up from it.
    float introCounter = 0.0f;
    float introTimer = 0.0f;
    int cursorWobble = 0;
    float wobbleTimer = 0.0f;
    int selectAlpha = 0;
    int subtitleBob = 0;
    int bobDirection = 1;
    float bobTimer = 0.0f;
    int arrowFlash = 0;
    int arrowDirection = 1;
    bool windowedNow = true;
    bool windowedWanted = true;
    int colourBits = 16;
    int livesChoice = 0;
    int bombsChoice = 3;
    int settingsCursor = 0;
    int keyCursor = 0;

    CTitleBG background;
    CTitleFader titleChr;
    std::array<CTitleFader, kMenuEntries> menuItems;
    std::array<CTitleLogo, kLogoPieces> logos;
    CTitleRing ring;
    CSelectLogo band;
    CRecordsScreens recordsScreens;

  private:
    struct Images {
        int back = -1;
        int load = -1;
        int cursor = -1;
        int menuTexts = -1;
        std::array<int, kLogoPieces> logo = {-1, -1, -1, -1, -1};
        std::array<int, kLogoPieces> logoShadow = {-1, -1, -1, -1, -1};
        int ring = -1;
        int character = -1;
        int keyConfig = -1;
        std::array<int, kCharacters> portraits = {-1, -1, -1, -1};
        int modeNames = -1;
        int selectBack = -1;
        int subtitles = -1;
        int names = -1;
        int modeArrows = -1;
        int band = -1;
        int modeBox = -1;
        int modeClear = -1;
        int cross = -1;
    };

    void LoadImagesAndSounds();
    void FreeSounds();
    void PlayMenuSound(int sound);

    void StepLoading();
    void StepBuildUp();
    void StepMainMenu();
    void StepCrossFade();
    // The alpha of the screen a cross-fade leads to; 0 while it is not yet shown.
    int CrossFadeAlpha() const;
    // The records screens (frontend/CRecordsScreens.h) and their cross-fade.
    void StepRecords();
    void DrawRecords();
    // Back to the main menu through the cross-fade `fadeState`.
    void LeaveSubScreen(int fadeState);
    void UpdateTitleElements();
    void TitleElementsLeave();
    void TitleElementsReturn();

    // The settings and key-configuration screens (frontend/StartSettings.cpp).
    void OpenSettings();
    void StepSettings();
    void ChangeSetting(int direction);
    void ChooseSetting();
    void LeaveSettings();
    void StepKeyConfiguration();
    // The settings screen at `alpha`, the key-configuration screen opaque, or nothing.
    void DrawSettingsScreens();
    void DrawSettings(int alpha);
    void DrawKeyConfiguration();

    // The selection screen (frontend/StartSelect.cpp).
    void OpenSelect();
    void StepSelect();
    void DrawSelect();
    void DrawColumns(int alpha);
    void DrawModeBox(int alpha);
    // The character has cleared one of the two full modes: the extra modes are open to it.
    bool ExtraModesOpen(int character) const;

    Images images;
    int titleMusic = -1;
    std::array<int, MenuSoundCount> menuSounds = {-1, -1, -1};
};
