// File names of the play scene's sound effects and music tracks.
#pragma once

namespace playfiles {

constexpr int kSoundEffectCount = 23;
extern const char* const kSoundEffects[kSoundEffectCount];

constexpr int kMusicRowCount = 7;
extern const char* const kStageTracks[kMusicRowCount];
extern const char* const kBossTracks[kMusicRowCount];

// The staff-roll stage plays an ending track, then the score-screen track.
constexpr const char* kStaffRollStageTrack = "ending1.ogg";
constexpr const char* kStaffRollBossTrack = "score.ogg";

}  // namespace playfiles
