/*
 * Plays an ending: a scripted conversation over a picture, with looping music. Init must come
 * first, as the other steps use the pointers it takes. StartEnding then loads everything, Activate
 * hands over the keys and lets the dialogue show, Frame steps the script and asks the game for the
 * next scene when it ends, and Finish releases what was loaded. The variant chosen in StartEnding
 * decides the script, the picture, the track and the scene that follows.
 */
#include "script/CEvent.h"

#include <cstdio>
#include <string>

#include "app/CGame.h"
#include "app/KeyState.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "script/CText.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr const char* kScriptFile = "end%d.dat";
constexpr const char* kPictureFile = "ending/EndBG%d.bmp";
constexpr const char* kMusicFolder = "MSCDATA/";
constexpr int kMusicBuffers = 3;
}  // namespace

CEvent::~CEvent() {
    // Covers a scene destroyed without Finish; after Finish the handle is -1 and nothing is freed
    // again.
    FreeMusic();
}

void CEvent::Init(CGame* owner) {
    game = owner;
    app = owner->app;
    // The scene and the text still belong to the owner, which must have created them by now and
    // must outlive their use here.
    playScene = owner->playScene.get();
    text = owner->text.get();
    keyStates = owner->keyStates;
    active = false;
}

int CEvent::EndingNumber(int character, int endingVariant) {
    // Character 2 with variant 1 gives 2 + 8 * 1 = 10, so "end10.dat"; characters 0 to 7 never
    // share a number across the variants.
    return character + kVariantStride * endingVariant;
}

bool CEvent::StartEnding(int character, int continuesLeft) {
    text->Clear();
    variant = continuesLeft == CShooting::kFullContinues ? NoContinueUsed : ContinueUsed;
    const int number = EndingNumber(character, variant);
    char name[32];
    std::snprintf(name, sizeof name, kScriptFile, number);
    if (!text->Load(name)) {
        return false;
    }
    // A script without a line could never end, and the player would be left in it.
    if (!text->Begin()) {
        text->FreeScript();
        return false;
    }
    char picture[32];
    std::snprintf(picture, sizeof picture, kPictureFile, number);
    // Picture and music come after both script checks, so a false return has started neither.
    text->SetBackground(picture);
    StartMusic();
    return true;
}

void CEvent::StartMusic() {
    if (playScene->musicOff == 1) {
        return;
    }
    // The old handle must go before LoadSound overwrites it, or that sound could no longer be
    // freed.
    FreeMusic();
    SetSoundLoadMode(SoundLoadMode::Stream);
    const char* track =
        variant == NoContinueUsed ? playfiles::kEndingTrack : playfiles::kEndingContinuedTrack;
    music = LoadSound((std::string(kMusicFolder) + track).c_str(), kMusicBuffers, -1);
    PlaySound(music, PlayType::Looped, 1);
}

// A freed handle may be reissued to another sound, so it is never freed twice.
void CEvent::FreeMusic() {
    if (music != -1) {
        FreeSound(music, 0);
        music = -1;
    }
}

void CEvent::Activate(const KeyConfig& configuration) {
    keys = configuration;
    active = true;
    // Until this is set, Draw shows the picture without the dialogue.
    running = true;
}

void CEvent::Finish() {
    running = false;
    FreeMusic();
    text->Clear();
    text->FreeScript();
}

void CEvent::Frame() {
    const bool advance = IsAction(keys, Action::Shot, keystate::Pressed);
    const bool skip = IsAction(keys, Action::Skip, keystate::Held);
    const int result = text->Step(advance, skip);
    // An ending has no fight to wait for: a boss cue in its script only pauses it for a frame.
    if (result == CText::BossCue) {
        text->Resume();
    } else if (result == CText::ScriptEnded) {
        // Cleared before the Draw below, so the dialogue is already gone in the frame that
        // requests the next scene.
        running = false;
        if (variant == ContinueUsed) {
            game->RequestEndingToTitle();
        } else {
            game->RequestStaffRoll();
        }
    }
    Draw();
}

void CEvent::Draw() {
    // Drawn first, since the dialogue goes on top of it.
    text->DrawBackground();
    if (running) {
        text->DrawDialogue();
    }
}
