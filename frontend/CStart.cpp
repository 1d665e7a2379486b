/*
 * Runs the title as a state machine: each Frame steps the current menuState, then advances the
 * title elements, then draws, so a state change shows in the same frame. Loading leads through
 * BuildUp to the main menu, which opens the selection screen or takes a cross-fade to the records
 * or settings screens and back. Init has to come first, because the steps read the clock, keys and
 * settings through the pointers it stores. The title elements keep their own fade steps; the
 * states only tell them which way to go.
 */
#include "frontend/CStart.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "app/KeyState.h"
#include "platform/Platform.h"
#include "play/CShooting.h"

namespace {
constexpr const char* kTitleMusic = "MSCDATA/title.ogg";
constexpr const char* kMenuSoundFiles[] = {"WAVDATA/decide.wav", "WAVDATA/cancel.wav",
                                           "WAVDATA/cursor.wav"};
static_assert(std::size(kMenuSoundFiles) == CStart::MenuSoundCount, "one file per menu sound");
constexpr int kSoundBuffers = 3;

constexpr float kIntroTick = 0.1f;
constexpr float kLoadFadePerSecond = 400.0f;
constexpr int kLogosStartFrame = 10;
constexpr int kMenuStartFrame = 15;
constexpr int kBuildUpFrames = 20;
constexpr float kEntryDelay = 0.1f;

constexpr int kLogoCentres[CStart::kLogoPieces][2] = {
    {512, 82}, {422, 173}, {319, 246}, {213, 333}, {108, 404}};

constexpr int kMenuX = 400;
constexpr int kMenuY = 280;
constexpr int kMenuSpacing = 45;
constexpr int kMenuCellWidth = 140;
constexpr int kMenuCellHeight = 35;
constexpr int kCursorX = 390;
constexpr int kCursorY = 295;
constexpr float kWobbleTick = 0.1f;
constexpr int kWobbleReach = 2;

constexpr float kSlideTick = 0.01f;
constexpr int kSlideSteps = 40;
// The screen a cross-fade leads to shows from this step on, brightening by 16 a step.
constexpr int kSlideShownStep = 25;
constexpr int kSlideAlphaPerStep = 16;
constexpr int kOpaque = 255;

int LoadBitmap(const std::string& name) {
    return LoadImage(("BITMAP/" + name).c_str(), 0);
}

void Free(int& handle) {
    FreeImage(handle, 0);
    // Leaves no stale handle behind for a later release or draw.
    handle = -1;
}
}  // namespace

CStart::~CStart() {
    ReleaseImages();
}

void CStart::Init(CGame* owner, int bits, bool windowed) {
    game = owner;
    keyStates = owner->keyStates;
    // Borrowed, not owned. The owner must already have its play scene, because loading the sounds
    // below reads the volume from it.
    playScene = owner->playScene.get();
    colourBits = bits;
    windowedNow = windowed;
    windowedWanted = windowed;
    menuState = Loading;
    loadAlpha = 255;
    bombsChoice = 3;
    for (int i = 0; i < kLogoPieces; ++i) {
        logos[static_cast<std::size_t>(i)].x = kLogoCentres[i][0];
        logos[static_cast<std::size_t>(i)].y = kLogoCentres[i][1];
    }
    LoadImagesAndSounds();
    background.SetState(CTitleBG::Brightening);
}

void CStart::LoadImagesAndSounds() {
    // Frees what an earlier load left, so a reload does not overwrite handles that are still in
    // use.
    ReleaseImages();
    images.back = LoadBitmap("title/back.bmp");
    images.load = LoadBitmap("title/load.bmp");
    images.cursor = LoadBitmap("title/titleCur.dds");
    images.menuTexts = LoadBitmap("title/titleStr.dds");
    for (int i = 0; i < kLogoPieces; ++i) {
        const std::string piece = "title/tLogo" + std::to_string(i + 1);
        images.logo[static_cast<std::size_t>(i)] = LoadBitmap(piece + ".dds");
        images.logoShadow[static_cast<std::size_t>(i)] = LoadBitmap(piece + "R.dds");
    }
    images.ring = LoadBitmap("title/ring_BK.bmp");
    images.character = LoadBitmap("title/titleChr.dds");
    images.keyConfig = LoadBitmap("title/keycon.dds");
    for (int i = 0; i < kCharacters; ++i) {
        images.portraits[static_cast<std::size_t>(i)] =
            LoadBitmap("title/chrSel" + std::to_string(i + 1) + ".bmp");
    }
    images.modeNames = LoadBitmap("title/selModeStr.dds");
    images.selectBack = LoadBitmap("title/back2.bmp");
    images.subtitles = LoadBitmap("title/subShotStr.dds");
    images.names = LoadBitmap("title/chrName.dds");
    images.modeArrows = LoadBitmap("title/modeCur.dds");
    images.band = LoadBitmap("title/title_BK.dds");
    images.modeBox = LoadBitmap("title/modeBox_BK.dds");
    images.modeClear = LoadBitmap("title/modeClear.dds");
    images.cross = LoadBitmap("title/cross.dds");

    // The mode applies to the loads that follow it, so the order counts: the music is streamed,
    // the short menu sounds are decoded up front.
    SetSoundLoadMode(SoundLoadMode::Stream);
    titleMusic = LoadSound(kTitleMusic, kSoundBuffers, -1);
    SetSoundLoadMode(SoundLoadMode::DecodeAtLoad);
    for (std::size_t i = 0; i < menuSounds.size(); ++i) {
        menuSounds[i] = LoadSound(kMenuSoundFiles[i], kSoundBuffers, -1);
    }
    // The handles are new, so the volume setting has to be applied to them again.
    SetVolumeOfMenuSounds();
}

void CStart::SetVolumeOfMenuSounds() {
    for (const int handle : menuSounds) {
        // Multiplying before the integer division keeps the precision: volume 80 gives 20400 / 100
        // = 204, while 80 / 100 first would give 0.
        SetSoundVolume(playScene->volume * 255 / 100, handle);
    }
}

void CStart::LoadTitle() {
    LoadImagesAndSounds();
    // Comes after the loading, so that the time spent on it lies before the reset.
    game->app->ResetFrameClock();
}

void CStart::ReleaseImages() {
    for (int* handle : {&images.back, &images.load, &images.cursor, &images.menuTexts, &images.ring,
                        &images.character, &images.keyConfig, &images.modeNames, &images.selectBack,
                        &images.subtitles, &images.names, &images.modeArrows, &images.band,
                        &images.modeBox, &images.modeClear, &images.cross}) {
        Free(*handle);
    }
    for (auto* group : {&images.logo, &images.logoShadow}) {
        for (int& handle : *group) {
            Free(handle);
        }
    }
    for (int& handle : images.portraits) {
        Free(handle);
    }
    // The title music must not play on into the game.
    FreeSounds();
}

void CStart::FreeSounds() {
    FreeSound(titleMusic, 0);
    titleMusic = -1;
    for (int& handle : menuSounds) {
        FreeSound(handle, 0);
        handle = -1;
    }
}

void CStart::PlayTitleMusic() {
    if (playScene->musicOff == 0) {
        PlaySound(titleMusic, PlayType::Looped, 1);
    }
}

void CStart::PlayMenuSound(int sound) {
    // The index is not checked: kNoSound (-1) would turn into a huge one, so StepRecords filters
    // it out first.
    PlaySound(menuSounds[static_cast<std::size_t>(sound)], PlayType::Once, 1);
}

bool CStart::Pressed(int slot) const {
    return IsKey(slot, keystate::Pressed);
}

bool CStart::ActionPressed(Action action) const {
    return IsAction(playScene->keyConfig, action, keystate::Pressed);
}

bool CStart::BackPressed() const {
    return ActionPressed(Action::Bomb) || ActionPressed(Action::Pause);
}

void CStart::EnterMainMenu() {
    menuState = MainMenu;
    mainCursor = 0;
    band.Restart();
    TitleElementsReturn();
}

// Faders and logos get only a new direction and keep their step, so one caught halfway turns back
// from where it is. The background restarts from a fixed alpha instead.
void CStart::TitleElementsLeave() {
    background.SetState(CTitleBG::Dimming);
    titleChr.Start(CTitleFader::FadingOut);
    ring.Start(CTitleFader::FadingOut);
    for (CTitleLogo& logo : logos) {
        logo.state = CTitleLogo::Leaving;
    }
    for (CTitleFader& item : menuItems) {
        item.Start(CTitleFader::FadingOut);
    }
}

void CStart::TitleElementsReturn() {
    background.SetState(CTitleBG::Brightening);
    titleChr.Start(CTitleFader::FadingIn);
    ring.Start(CTitleFader::FadingIn);
    for (CTitleLogo& logo : logos) {
        logo.state = CTitleLogo::Appearing;
    }
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        // Entry i starts its timer at -0.1 * i, so the entries appear one after another: entry 3
        // begins at -0.3 and takes its first step once the timer passes 0.03.
        menuItems[i].Start(CTitleFader::FadingIn, -kEntryDelay * static_cast<float>(i));
    }
}

void CStart::Frame() {
    switch (menuState) {
        case Loading:
            StepLoading();
            break;
        case BuildUp:
            StepBuildUp();
            break;
        case MainMenu:
            StepMainMenu();
            break;
        case Select:
            StepSelect();
            break;
        case RecordsFade:
        case SettingsFade:
            StepCrossFade();
            break;
        case Settings:
            StepSettings();
            break;
        case KeyConfiguration:
            StepKeyConfiguration();
            break;
        case ScoreRecords:
        case SpellRecords:
        case ResetQuestion:
            StepRecords();
            break;
    }
    UpdateTitleElements();
    Draw();
}

// Does nothing until introCounter leaves 0, holds the picture until the counter reaches
// kIntroHeld, then fades it out. The shot key cuts the hold short.
void CStart::StepLoading() {
    if (introCounter == 0.0f) {
        return;
    }
    if (introCounter < kIntroHeld) {
        if (ActionPressed(Action::Shot)) {
            // Either way out of the hold starts the music and leaves the counter at kIntroHeld or
            // more, so this block is not entered again and the music starts once.
            PlayTitleMusic();
            introCounter = kIntroHeld;
            return;
        }
        introTimer += game->app->frameDelta;
        if (introTimer >= kIntroTick) {
            introTimer = 0.0f;
            introCounter += 1.0f;
            if (introCounter >= kIntroHeld) {
                PlayTitleMusic();
            }
        }
        return;
    }
    // The cast drops the fraction: at 60 frames a second 255 - 6.67 becomes 248, so alpha falls by
    // 7 a frame and reaches 0 on the 37th.
    loadAlpha = static_cast<int>(static_cast<float>(loadAlpha) -
                                 kLoadFadePerSecond * game->app->frameDelta);
    if (loadAlpha <= 0) {
        loadAlpha = 0;
        menuState = BuildUp;
        // The zoom takes its first step in this same frame, through UpdateTitleElements, and its
        // tenth in build-up frame 9, just before the logos start.
        ring.StartZoom();
        // StepBuildUp reuses this counter and compares it with exact frame numbers, so it has to
        // start from 0.
        introCounter = 0.0f;
        introTimer = 0.0f;
    }
}

void CStart::StepBuildUp() {
    // Counts frames here, not the timed ticks of the loading state.
    introCounter += 1.0f;
    const int frame = static_cast<int>(introCounter);
    if (frame == kLogosStartFrame) {
        for (CTitleLogo& logo : logos) {
            logo.state = CTitleLogo::Appearing;
        }
    }
    if (frame == kMenuStartFrame) {
        titleChr.Start(CTitleFader::FadingIn);
        for (std::size_t i = 0; i < menuItems.size(); ++i) {
            menuItems[i].Start(CTitleFader::FadingIn, -kEntryDelay * static_cast<float>(i));
        }
    }
    if (frame >= kBuildUpFrames) {
        menuState = MainMenu;
        introCounter = 0.0f;
        introTimer = 0.0f;
    }
}

void CStart::StepMainMenu() {
    if (Pressed(kSlotUp)) {
        // Adding kMenuEntries - 1 steps back without a negative remainder: from 0, (0 + 3) % 4 is
        // 3.
        mainCursor = (mainCursor + kMenuEntries - 1) % kMenuEntries;
        PlayMenuSound(SoundCursor);
    } else if (Pressed(kSlotDown)) {
        mainCursor = (mainCursor + 1) % kMenuEntries;
        PlayMenuSound(SoundCursor);
    } else if (ActionPressed(Action::Shot)) {
        PlayMenuSound(SoundDecide);
        if (mainCursor == EntryStart) {
            OpenSelect();
        } else if (mainCursor == EntryRecords) {
            menuState = RecordsFade;
            // The fade counts up from slideStep, which a finished fade-out leaves at 0.
            slideIn = true;
            recordsScreens.Open();
            TitleElementsLeave();
        } else if (mainCursor == EntrySettings) {
            OpenSettings();
        } else {
            game->app->quitRequested = true;
        }
    } else if (BackPressed()) {
        // Backing out only moves the cursor to the quit entry; it takes a shot there to request
        // the quit.
        mainCursor = EntryQuit;
        PlayMenuSound(SoundCancel);
    }
}

void CStart::StepCrossFade() {
    slideTimer += game->app->frameDelta;
    if (slideTimer < kSlideTick) {
        return;
    }
    // At most one step is taken per call and the extra time is dropped, so at 60 frames a second
    // the 40 steps take 40 frames.
    slideTimer = 0.0f;
    if (slideIn) {
        if (++slideStep >= kSlideSteps) {
            slideStep = kSlideSteps;
            // menuState still names the fade at this point, which tells the two destinations
            // apart.
            menuState = menuState == RecordsFade ? ScoreRecords : Settings;
            settingsCursor = 0;
        }
    } else if (--slideStep <= 0) {
        slideStep = 0;
        menuState = MainMenu;
    }
}

void CStart::StepRecords() {
    const CRecordsScreens::Reply reply = recordsScreens.Step(menuState, *this, *playScene);
    if (reply.sound != CRecordsScreens::kNoSound) {
        PlayMenuSound(reply.sound);
    }
    if (reply.leave) {
        // reply.state is ignored in this case, because LeaveSubScreen sets the state itself.
        LeaveSubScreen(RecordsFade);
    } else {
        menuState = reply.state;
    }
}

void CStart::LeaveSubScreen(int fadeState) {
    menuState = fadeState;
    // Makes StepCrossFade count slideStep down from where it stands, 40 after a full fade-in,
    // until 0 brings the main menu.
    slideIn = false;
    TitleElementsReturn();
}

int CStart::CrossFadeAlpha() const {
    if (slideStep < kSlideShownStep) {
        return 0;
    }
    // Step 25 gives 16 * 1 = 16 and step 39 gives 240; step 40 would give 256 and is cut to 255.
    return std::min(kSlideAlphaPerStep * (slideStep - (kSlideShownStep - 1)), kOpaque);
}

void CStart::UpdateTitleElements() {
    const float frameDelta = game->app->frameDelta;
    background.Update();
    for (CTitleLogo& logo : logos) {
        logo.Update();
    }
    titleChr.Update(frameDelta);
    for (CTitleFader& item : menuItems) {
        item.Update(frameDelta);
    }
    ring.Update(frameDelta);
    wobbleTimer += frameDelta;
    if (wobbleTimer >= kWobbleTick) {
        wobbleTimer = 0.0f;
        // Runs through -2, -1, 0, 1, 2 and jumps back to -2, one value a tick.
        cursorWobble = cursorWobble >= kWobbleReach ? -kWobbleReach : cursorWobble + 1;
    }
}

void CStart::Draw() {
    background.Draw(images.back);
    // The step is tested because Alpha() is 5, not 0, at step 0.
    if (titleChr.step > 0) {
        SetBlendMode(BlendMode::Alpha, titleChr.Alpha());
        DrawImage(0, 0, images.character, 1);
        SetBlendMode(BlendMode::None, 0);
    }
    ring.Draw(images.ring);
    for (std::size_t i = 0; i < logos.size(); ++i) {
        logos[i].Draw(images.logo[i], images.logoShadow[i]);
    }
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        const CTitleFader& item = menuItems[i];
        if (item.step > 0) {
            const int row = static_cast<int>(i);
            SetBlendMode(BlendMode::Alpha, item.Alpha());
            // The step also shifts the entry right as it fades in, from x 401 to 410. Row 3 lands
            // at y 280 + 45 * 3 = 415 and is cut from source y 105.
            DrawImageRect(kMenuX + item.step, kMenuY + kMenuSpacing * row, 0, kMenuCellHeight * row,
                          kMenuCellWidth, kMenuCellHeight, images.menuTexts, 1, 0);
            SetBlendMode(BlendMode::None, 0);
        }
    }
    // Drawn after the title elements, so the loading picture covers them until it has faded.
    if (menuState == Loading) {
        SetBlendMode(BlendMode::Alpha, loadAlpha);
        DrawImage(0, 0, images.load, 1);
        SetBlendMode(BlendMode::None, 0);
    } else if (menuState == MainMenu) {
        DrawImageRotated(kCursorX + cursorWobble, kCursorY + kMenuSpacing * mainCursor, 1.0, 0.0,
                         images.cursor, 1, 0);
    } else if (menuState == Select) {
        DrawSelect();
    } else {
        // BuildUp comes through here too; DrawRecords then gets alpha 0 and draws nothing.
        DrawRecords();
        DrawSettingsScreens();
    }
}

void CStart::DrawRecords() {
    // Relies on the three records states having consecutive numbers, 6 to 8.
    const bool shown = menuState >= ScoreRecords && menuState <= ResetQuestion;
    const int alpha = menuState == RecordsFade ? CrossFadeAlpha() : (shown ? kOpaque : 0);
    if (alpha > 0) {
        recordsScreens.Draw(menuState, {images.menuTexts, images.modeNames, images.cursor},
                            *playScene, cursorWobble, alpha);
    }
}
