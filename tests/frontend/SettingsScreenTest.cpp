// The settings and key-configuration screens of the title, driven by the real
// keys and pad from power-on, and configData.dat as a running game reads and
// writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/TitleScene.h"
#include "player/CJiki.h"
#include "script/CText.h"
#include "support/PlaySceneTest.h"

namespace {
// Boots a headless game in a scratch folder, steers the title to its settings or key screen with
// frames of input, and checks the scene's fields, the log of drawing and sound calls, and the text
// left in configData.dat. The lines of that file are five pad buttons, then lives, bombs, music
// off, volume and unlocked. A test puts the file in place before the game starts, and leaving the
// settings screen writes it back. Reading the call log empties it, so tests discard old calls just
// before the action they measure.
constexpr const char* kSettingsFile = "configData.dat";
// 5 lives, 0 bombs, music off, volume 35, unlocked, shot and bomb swapped.
constexpr const char* kChosen = "32\n34\n9\n27\n12\n5\n0\n1\n35\n1\n";
// Masks of the pad state. The settings file stores these buttons as 34, 32 and 25 in turn, as the
// binding test below shows.
constexpr int kPadButton1 = 0x10;
constexpr int kPadButton2 = 0x20;
constexpr int kPadButton7 = 0x400;

// Boot must run before the other helpers. MoveTo and Leave also need the settings screen open,
// since they steer by its cursor.
class SettingsScreen : public TitleScene {
  protected:
    // Boots with `settings` as configData.dat, or without the file when it is null.
    void Boot(const char* settings) {
        if (settings != nullptr) {
            folder.Write(kSettingsFile, settings);
        }
        // The title's pictures and music, so that their handles show in the call log.
        for (const char* data : {"BITMAP", "MSCDATA"}) {
            folder.LinkFolder(data, std::string(ZENTARI_GAME_FOLDER) + "/" + data);
        }
        // Switched on before the boot, so that the loads of start-up are logged too and HandleIn
        // can find their handles.
        headless::SetCallLogEnabled(true);
        ASSERT_TRUE(session.Boot());
    }
    void TapTimes(int scanCode, int times) {
        for (int i = 0; i < times; ++i) {
            Tap(scanCode);
        }
    }
    // Holds the buttons for one frame and leaves them released for two, so that the next press
    // counts as new, as Tap does for a key.
    void TapPad(int mask) {
        session.Step(FrameInput{{}, mask});
        session.StepFrames(2);
    }
    // Starts from power-on, not from a menu already open. Two steps down from the first entry
    // reach the settings entry, and the wait at the end covers the cross-fade.
    void OpenSettings() {
        ReachMainMenu();
        Tap(key::Down);
        Tap(key::Down);
        Tap(key::Z);
        StepUntilState(CStart::Settings);
    }
    // Presses only Down and relies on the cursor wrapping, so an entry above is reached through
    // the end of the list. The entry must be one the cursor visits, or the loop does not end.
    void MoveTo(int entry) {
        while (Title().settingsCursor != entry) {
            Tap(key::Down);
        }
    }
    void Leave() {
        MoveTo(CStart::SettingBack);
        Tap(key::Z);
    }
    // The calls logged since the last look, those that start with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) {
        // Taking the log empties it, so calls without the prefix are lost as well. An empty prefix
        // matches every call and serves to throw away what came before.
        std::vector<std::string> found;
        for (const std::string& call : headless::TakeCallLog()) {
            if (call.rfind(prefix, 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }
    // The handle the last load of `path` returned, from the call log.
    static int HandleIn(const std::vector<std::string>& loads, const std::string& path) {
        // Stays -1 when the path was not loaded, so callers check for at least 0 before they use
        // the handle.
        int handle = -1;
        for (const std::string& load : loads) {
            // The spaces on both sides make the whole path match, not a longer one that contains
            // it. The handle is the number after the last equals sign.
            if (load.find(" " + path + " ") != std::string::npos) {
                handle = std::stoi(load.substr(load.rfind('=') + 1));
            }
        }
        return handle;
    }
};
}  // namespace

TEST_F(SettingsScreen, WithoutAFileTheDefaultsHoldAndNoFileIsMade) {
    Boot(nullptr);
    EXPECT_EQ(Play().volume, 100);
    EXPECT_EQ(Play().startLives, 3);
    EXPECT_EQ(Play().startBombs, 3);
    EXPECT_EQ(Play().keyConfig, kDefaultKeyConfig);
    // A few frames more, so that a file written after the boot would be noticed as well.
    session.StepFrames(5);
    EXPECT_FALSE(folder.Exists(kSettingsFile));
}

TEST_F(SettingsScreen, LivesAndBombsWrapAndAreTakenAndStoredOnLeaving) {
    Boot(kChosen);
    OpenSettings();
    // The lives choice counts from 0 and the lives from 1, so 5 lives are choice 4. The bombs
    // choice is the number of bombs itself.
    EXPECT_EQ(Title().livesChoice, 4);
    EXPECT_EQ(Title().bombsChoice, 0);
    Tap(key::Right);
    EXPECT_EQ(Title().livesChoice, 0);
    Tap(key::Left);
    EXPECT_EQ(Title().livesChoice, 4);
    // Four steps from choice 4 end at choice 0, which is stored as 1 life.
    TapTimes(key::Left, 4);
    MoveTo(CStart::SettingBombs);
    // Bombs run from 0 to 3: the first press wraps 0 to 3 and the second gives the 2 that is
    // stored.
    Tap(key::Left);
    EXPECT_EQ(Title().bombsChoice, 3);
    Tap(key::Left);
    // Nothing is taken until the screen is left.
    EXPECT_EQ(Play().startLives, 5);
    EXPECT_EQ(Play().startBombs, 0);
    Leave();
    EXPECT_EQ(Title().menuState, CStart::SettingsFade);
    EXPECT_FALSE(Title().slideIn);
    EXPECT_EQ(Play().startLives, 1);
    EXPECT_EQ(Play().startBombs, 2);
    // Only the lives and bombs lines differ from the text the test booted with; the swapped
    // buttons, music, volume and unlocked lines survive the rewrite.
    EXPECT_EQ(folder.Read(kSettingsFile), "32\n34\n9\n27\n12\n1\n2\n1\n35\n1\n");
    StepUntilState(CStart::MainMenu);
}

TEST_F(SettingsScreen, TheBombKeyMovesToBackAndOnlyTheBackEntryLeaves) {
    Boot(nullptr);
    OpenSettings();
    Tap(key::X);
    EXPECT_EQ(Title().settingsCursor, CStart::SettingBack);
    EXPECT_EQ(Title().menuState, CStart::Settings);
    Tap(key::Escape);
    EXPECT_EQ(Title().menuState, CStart::Settings);
    // The back entry is the last one, so Down wraps to the lives entry and Up returns to it.
    Tap(key::Down);
    EXPECT_EQ(Title().settingsCursor, CStart::SettingLives);
    Tap(key::Up);
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::SettingsFade);
}

TEST_F(SettingsScreen, TheVolumeStepsByFiveStopsAtItsEndsAndSetsTheMenuSounds) {
    Boot("34\n32\n9\n27\n12\n3\n3\n0\n10\n0\n");
    OpenSettings();
    MoveTo(CStart::SettingVolume);
    // Drops the calls made so far, so that the counts below cover the volume presses alone.
    Calls("");
    TapTimes(key::Left, 3);
    EXPECT_EQ(Play().volume, 0);
    // Two changes, each setting the three menu sounds; the third press changes nothing.
    const std::vector<std::string> volumes = Calls("SetSoundVolume");
    ASSERT_EQ(volumes.size(), 6u);
    // The third call ends the first change, from 10 to 5. Volume 5 of 100 on a scale of 255 is
    // 12.75, cut to 12.
    EXPECT_NE(volumes[2].find("volume=12"), std::string::npos) << volumes[2];
    EXPECT_NE(volumes[5].find("volume=0"), std::string::npos) << volumes[5];
    TapTimes(key::Right, 21);
    EXPECT_EQ(Play().volume, 100);
    const std::vector<std::string> more = Calls("SetSoundVolume");
    // Twenty steps lead from 0 to 100 and each sets three sounds, which makes 60 calls. The 21st
    // press is at the end and adds none.
    ASSERT_EQ(more.size(), 60u);
    EXPECT_NE(more.back().find("volume=255"), std::string::npos) << more.back();
}

TEST_F(SettingsScreen, AVolumeOffTheStepsOfFiveStillStopsAtItsEnds) {
    Boot(nullptr);
    OpenSettings();
    MoveTo(CStart::SettingVolume);
    // As a hand-edited file can leave it.
    Play().volume = 97;
    TapTimes(key::Right, 2);
    EXPECT_EQ(Play().volume, 100);
    Play().volume = 3;
    TapTimes(key::Left, 2);
    EXPECT_EQ(Play().volume, 0);
}

TEST_F(SettingsScreen, TheVolumeDigitsEndAtThreeHundredWhateverTheirCount) {
    Boot("34\n32\n9\n27\n12\n3\n3\n0\n100\n0\n");
    const int sheet = HandleIn(Calls("LoadImage"), "BITMAP/title/keycon.dds");
    ASSERT_GE(sheet, 0);
    OpenSettings();
    MoveTo(CStart::SettingVolume);
    const std::string image = " img=" + std::to_string(sheet) + " ";
    // The sheet's cells drawn right of the label on the volume row (y 280) in one frame.
    auto volumeRow = [&] {
        // Empties the log first, so that the row holds the draws of a single frame.
        Calls("");
        session.Step();
        std::vector<std::string> row;
        for (const std::string& call : Calls("DrawImageRect ")) {
            // Skips the call's name, after which the first two numbers are the position on the
            // screen.
            std::istringstream words(call.substr(call.find(' ')));
            int x = 0;
            int y = 0;
            words >> x >> y;
            if (call.find(image) != std::string::npos && y == 280 && x > 200) {
                // Cuts the line before the handle, which leaves position, source cell and size to
                // compare.
                row.push_back(call.substr(0, call.find(" img=")));
            }
        }
        return row;
    };
    // Digits are drawn from the last to the first, 20 pixels apart. A digit's cell starts at 16
    // times its value, so the 1 of 100 comes from 16. The last digit at 284 is 16 wide and ends at
    // 300, where the cell after the ten digits follows.
    EXPECT_EQ(volumeRow(), (std::vector<std::string>{
                               "DrawImageRect 284 280 0 275 16 25",
                               "DrawImageRect 264 280 0 275 16 25",
                               "DrawImageRect 244 280 16 275 16 25",
                               "DrawImageRect 300 280 160 275 20 25",
                           }));
    // Nineteen steps of five take 100 down to 5, whose cell starts at 80. No leading zeros are
    // drawn, but volume 0 still shows one digit.
    TapTimes(key::Left, 19);
    ASSERT_EQ(Play().volume, 5);
    EXPECT_EQ(volumeRow(), (std::vector<std::string>{"DrawImageRect 284 280 80 275 16 25",
                                                     "DrawImageRect 300 280 160 275 20 25"}));
    Tap(key::Left);
    EXPECT_EQ(volumeRow(), (std::vector<std::string>{"DrawImageRect 284 280 0 275 16 25",
                                                     "DrawImageRect 300 280 160 275 20 25"}));
}

TEST_F(SettingsScreen, TheCrossFadeShowsTheScreenFromStepTwentyFiveBrighteningBySixteen) {
    Boot(nullptr);
    const int sheet = HandleIn(Calls("LoadImage"), "BITMAP/title/keycon.dds");
    ASSERT_GE(sheet, 0);
    ReachMainMenu();
    Tap(key::Down);
    Tap(key::Down);
    // A single frame instead of Tap, so that the loop below takes over while the fade has just
    // begun.
    session.Step(FrameInput{{key::Z}});
    const std::string image = " img=" + std::to_string(sheet) + " ";
    int shownFrames = 0;
    while (Title().menuState == CStart::SettingsFade) {
        Calls("");
        session.Step();
        // The alpha the first cell of the sheet is drawn with, or -1 when none is drawn.
        int alpha = -1;
        int blend = 0;
        for (const std::string& call : headless::TakeCallLog()) {
            if (call.rfind("SetBlendMode 1 ", 0) == 0) {
                // The number after the 15 characters of the prefix is the alpha. It holds for the
                // draws that follow, so the sheet's first cell gets the last value set before it.
                blend = std::stoi(call.substr(15));
            } else if (alpha < 0 && call.find(image) != std::string::npos) {
                alpha = blend;
            }
        }
        const int step = Title().slideStep;
        // Checked again because the step just taken may have ended the fade, and that frame is not
        // part of the count.
        if (Title().menuState == CStart::SettingsFade) {
            // Step 25 gives 400 - 384 = 16 and step 39 gives 240. The limit of 255 only matters
            // from step 40, where the fade ends, so steps 25 to 39 make the 15 frames counted
            // below.
            EXPECT_EQ(alpha, step < 25 ? -1 : std::min(16 * step - 384, 255)) << "step " << step;
            shownFrames += alpha >= 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(shownFrames, 15);
    EXPECT_EQ(Title().menuState, CStart::Settings);
}

TEST_F(SettingsScreen, RestoringTheDefaultsSetsLivesAtOnceAndBombsOnLeaving) {
    Boot(kChosen);
    OpenSettings();
    MoveTo(CStart::SettingDefaults);
    Tap(key::Z);
    EXPECT_EQ(Play().startLives, 3);
    // The bombs in play keep the 0 of the file while the choice already shows 3, because bombs are
    // copied from the choice on leaving.
    EXPECT_EQ(Play().startBombs, 0);
    EXPECT_EQ(Title().livesChoice, 2);
    EXPECT_EQ(Title().bombsChoice, 3);
    // This entry restores a volume of 80, not the 100 that holds when there is no settings file.
    EXPECT_EQ(Play().volume, 80);
    EXPECT_EQ(Play().musicOff, 0);
    // Neither the unlocked setting nor the keys are settings of this screen.
    EXPECT_EQ(Play().unlocked, 1);
    EXPECT_EQ(Play().keyConfig, (KeyConfig{32, 34, 9, 27, 12}));
    Leave();
    EXPECT_EQ(Play().startBombs, 3);
    EXPECT_EQ(folder.Read(kSettingsFile), "32\n34\n9\n27\n12\n3\n3\n0\n80\n1\n");
}

TEST_F(SettingsScreen, TheMusicSwitchStopsAndRestartsTheTitleMusic) {
    Boot(nullptr);
    const int music = HandleIn(Calls("LoadSound"), "MSCDATA/title.ogg");
    ASSERT_GE(music, 0);
    OpenSettings();
    MoveTo(CStart::SettingMusic);
    Calls("");
    Tap(key::Z);
    EXPECT_EQ(Play().musicOff, 1);
    EXPECT_EQ(Calls("StopSound"),
              std::vector<std::string>{"StopSound snd=" + std::to_string(music)});
    Tap(key::Z);
    EXPECT_EQ(Play().musicOff, 0);
    const std::string looped = "PlaySound snd=" + std::to_string(music) + " type=3 fromStart=1";
    const std::vector<std::string> plays = Calls("PlaySound");
    // Searched for instead of compared as a whole list, since other sounds may be played in the
    // same frames.
    EXPECT_NE(std::find(plays.begin(), plays.end(), looped), plays.end());
}

TEST_F(SettingsScreen, AWindowModeChangeRebuildsTheTitleAndReturnsStraightToTheMainMenu) {
    Boot(nullptr);
    ASSERT_TRUE(headless::Windowed());
    OpenSettings();
    MoveTo(CStart::SettingWindow);
    Tap(key::Z);
    // The entry changes only the wish; the window itself switches on leaving the screen.
    EXPECT_FALSE(Title().windowedWanted);
    EXPECT_TRUE(headless::Windowed());
    MoveTo(CStart::SettingBack);
    // Drops the loads of the boot, so that the handles found below can only come from the rebuild.
    Calls("");
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::MainMenu);
    EXPECT_EQ(Title().slideStep, 0);
    EXPECT_FALSE(Title().windowedNow);
    EXPECT_FALSE(headless::Windowed());
    const std::vector<std::string> loads = Calls("Load");
    EXPECT_GE(HandleIn(loads, "BITMAP/title/back.bmp"), 0);
    EXPECT_GE(HandleIn(loads, "MSCDATA/title.ogg"), 0);
    EXPECT_GE(HandleIn(loads, CText::kBoxImageFile), 0);
    // Leaving without a change fades out as usual.
    ASSERT_EQ(Title().mainCursor, CStart::EntrySettings);
    Tap(key::Z);
    StepUntilState(CStart::Settings);
    Leave();
    EXPECT_EQ(Title().menuState, CStart::SettingsFade);
}

TEST_F(SettingsScreen, ARefusedWindowModeKeepsTheOldModeButStillRebuildsTheTitle) {
    Boot(nullptr);
    OpenSettings();
    MoveTo(CStart::SettingWindow);
    Tap(key::Z);
    // Set after the choice and before leaving, because that is when the change is tried.
    headless::RefuseWindowModeChanges(true);
    const int imagesBefore = headless::LoadedImageCount();
    MoveTo(CStart::SettingBack);
    Calls("");
    Tap(key::Z);
    EXPECT_TRUE(Title().windowedNow);
    // The wish falls back to the mode in force, so the two agree again.
    EXPECT_TRUE(Title().windowedWanted);
    EXPECT_TRUE(headless::Windowed());
    EXPECT_EQ(Title().menuState, CStart::MainMenu);
    EXPECT_GE(HandleIn(Calls("LoadImage"), "BITMAP/title/keycon.dds"), 0);
    // An equal count shows that the rebuild released the old pictures as well as loading new ones.
    EXPECT_EQ(headless::LoadedImageCount(), imagesBefore);
}

// A folder in the file's place can be neither read at start nor written over.
TEST_F(SettingsScreen, AnUnwritableFileShowsTheBoxAndKeepsTheSettingsInPlay) {
    // Made before the boot, so that the failed read at start is covered too.
    std::filesystem::create_directory(folder.Path() + "/" + kSettingsFile);
    Boot(nullptr);
    EXPECT_EQ(Play().volume, 100);
    EXPECT_EQ(Play().keyConfig, kDefaultKeyConfig);
    OpenSettings();
    Tap(key::Left);
    Leave();
    const std::vector<headless::ShownMessageBox> shown = headless::TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "WriteKeyFileOpen");
    EXPECT_EQ(shown[0].caption, "ERROR");
    EXPECT_EQ(shown[0].style, MessageBoxStyle::Ok);
    // The choice of 2 lives is taken although storing it failed, and the title still goes on to
    // the main menu.
    EXPECT_EQ(Play().startLives, 2);
    StepUntilState(CStart::MainMenu);
    // A failed write must not leave its temporary file behind.
    EXPECT_FALSE(folder.Exists(std::string(kSettingsFile) + ".tmp"));
}

TEST_F(SettingsScreen, PadButtonsBindInTurnAndABoundButtonSwaps) {
    Boot(nullptr);
    OpenSettings();
    MoveTo(CStart::SettingKeys);
    // Chosen with pad button 1, the shot button: it must not bind on the next frame.
    session.Step(FrameInput{{}, kPadButton1});
    session.StepFrames(2, FrameInput{{}, kPadButton1});
    ASSERT_EQ(Title().menuState, CStart::KeyConfiguration);
    EXPECT_EQ(Title().keyCursor, 0);
    EXPECT_EQ(Play().keyConfig, kDefaultKeyConfig);
    // Releases button 1, so that the next press of it counts as new.
    session.StepFrames(2);

    // Bomb onto pad button 1, which shot holds: shot takes bomb's button 2.
    Tap(key::Down);
    TapPad(kPadButton1);
    EXPECT_EQ(Play().keyConfig, (KeyConfig{32, 34, 9, 27, 12}));
    Tap(key::Up);
    TapPad(kPadButton7);
    EXPECT_EQ(Play().keyConfig, (KeyConfig{25, 34, 9, 27, 12}));
    // Two buttons at once: the first of the look-up order wins, and button 1 is left free.
    Tap(key::Down);
    // Bomb holds 34 here and shot holds 25. Button 2 is stored as 32, which no action holds, so
    // bomb takes it without a swap.
    TapPad(kPadButton2 | kPadButton7);
    EXPECT_EQ(Play().keyConfig, (KeyConfig{25, 32, 9, 27, 12}));
    // Keyboard keys follow their action and never bind.
    Tap(key::Z);
    Tap(key::X);
    EXPECT_EQ(Play().keyConfig, (KeyConfig{25, 32, 9, 27, 12}));

    // The five actions are entries 0 to 4. From bomb at 1, four steps reach the defaults entry at
    // 5, and the back entry follows at 6.
    TapTimes(key::Down, 4);
    ASSERT_EQ(Title().keyCursor, CStart::KeyDefaults);
    Tap(key::Z);
    EXPECT_EQ(Play().keyConfig, kDefaultKeyConfig);
    Tap(key::Down);
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::Settings);
    Leave();
    EXPECT_EQ(folder.Read(kSettingsFile), "34\n32\n9\n27\n12\n3\n3\n0\n100\n0\n");
}

TEST_F(SettingsScreen, TheKeyCursorWrapsOverSevenEntries) {
    Boot(nullptr);
    OpenSettings();
    MoveTo(CStart::SettingKeys);
    Tap(key::Z);
    ASSERT_EQ(Title().menuState, CStart::KeyConfiguration);
    Tap(key::Up);
    EXPECT_EQ(Title().keyCursor, CStart::KeyBack);
    Tap(key::Down);
    EXPECT_EQ(Title().keyCursor, 0);
}

using SettingsInPlay = PlaySceneTest;

TEST_F(SettingsInPlay, AGameStartsWithTheStoredLivesAndBombs) {
    // Written before play is entered, with lives and bombs that differ from the defaults of 3, so
    // that a default could not pass for a stored value.
    folder.Write(kSettingsFile, "34\n32\n9\n27\n12\n5\n1\n0\n100\n0\n");
    WriteOpeningStages();
    WriteStageDialogues();
    EnterPlay(PlayStart{});
    EXPECT_EQ(Ship().lives, 5);
    EXPECT_EQ(Play().bombs, 1);
}
