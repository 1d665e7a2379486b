/*
 * Loads, plays and frees the play scene's sounds, whose handles live in the shared AudioState.
 * Effects are decoded at load and addressed by number; the two music tracks are streamed and
 * replaced as a pair for each stage. Loading a pair rearms the boss track, which then starts at
 * most once. With musicOff set to 1, the music methods neither load, play nor free a track.
 */
#include <string>

#include "app/CDxApp.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/AudioState.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr const char* kSoundFolder = "WAVDATA/";
constexpr const char* kMusicFolder = "MSCDATA/";
constexpr int kBossTrackRow = 1;

int LoadFrom(const char* folder, const char* name) {
    return LoadSound((std::string(folder) + name).c_str(), 3, -1);
}

// Resetting to -1 keeps a later free or play from reaching a handle that is already gone.
void FreeAndForget(int& handle) {
    FreeSound(handle, 0);
    handle = -1;
}
}  // namespace

void CShooting::LoadSoundEffects() {
    SetSoundLoadMode(SoundLoadMode::DecodeAtLoad);
    // Turns a percentage into the 0..255 scale; multiplying first keeps the integer division from
    // losing the fraction: 80 * 255 / 100 = 204.
    const int soundVolume = volume * 255 / 100;
    for (int n = 0; n < playfiles::kSoundEffectCount; ++n) {
        int& handle = audio->seHandles[static_cast<std::size_t>(n)];
        // Frees what an earlier load left here, so the effects can be loaded again without
        // leaking.
        FreeSound(handle, 0);
        handle = LoadFrom(kSoundFolder, playfiles::kSoundEffects[n]);
        SetSoundVolume(soundVolume, handle);
    }
}

void CShooting::FreeSoundEffects() {
    for (int& handle : audio->seHandles) {
        FreeAndForget(handle);
    }
}

void CShooting::PlaySe(int n) {
    if (n < 0 || n >= playfiles::kSoundEffectCount) {
        return;
    }
    const int handle = audio->seHandles[static_cast<std::size_t>(n)];
    // An effect restarts instead of overlapping itself.
    if (IsSoundPlaying(handle) == 1) {
        StopSound(handle);
    }
    PlaySound(handle, PlayType::Once, 1);
}

void CShooting::LoadStageMusic() {
    // StageRow maps stages outside 1..6 to row 0 in the ordinary modes, so without this check they
    // would load the first stage's tracks.
    if (stage - 1 < 0 || stage - 1 > 5) {
        return;
    }
    const int row = StageRow();
    if (row < 0 || row >= playfiles::kMusicRowCount) {
        return;
    }
    LoadStageMusicPair(playfiles::kStageTracks[row], playfiles::kBossTracks[row]);
}

void CShooting::LoadStageMusicPair(const char* stageTrack, const char* bossTrack) {
    SetSoundLoadMode(SoundLoadMode::Stream);
    // Cleared before the musicOff check, so the flag is reset for the new stage even when no track
    // is loaded.
    audio->bossMusicStarted = false;
    if (musicOff == 1) {
        return;
    }
    FreeAndForget(audio->stageMusic);
    audio->stageMusic = LoadFrom(kMusicFolder, stageTrack);
    FreeAndForget(audio->bossMusic);
    audio->bossMusic = LoadFrom(kMusicFolder, bossTrack);
}

void CShooting::PlayStageMusic() {
    if (musicOff == 1) {
        return;
    }
    if (IsSoundPlaying(audio->bossMusic) == 1) {
        StopSound(audio->bossMusic);
    }
    PlaySound(audio->stageMusic, PlayType::Looped, 1);
    app->ResetFrameClock();
}

void CShooting::PlayBossMusic() {
    // Repeated calls neither restart the track nor spawn its title again; only loading a new pair
    // clears the flag.
    if (musicOff == 1 || audio->bossMusicStarted) {
        return;
    }
    if (IsSoundPlaying(audio->stageMusic) == 1) {
        StopSound(audio->stageMusic);
    }
    PlaySound(audio->bossMusic, PlayType::Looped, 1);
    app->ResetFrameClock();
    audio->bossMusicStarted = true;
    SpawnMusicTitle(kMusicTitleX, kMusicTitleY, kBossTrackRow);
}

void CShooting::FreeMusic() {
    if (musicOff == 1) {
        return;
    }
    FreeAndForget(audio->stageMusic);
    FreeAndForget(audio->bossMusic);
}
