/*
 * Constant name tables that the loaders in CShooting index by effect number or by the row from
 * StageRow.
 */
#include "services/PlayAudioFiles.h"

#include <iterator>

namespace playfiles {

const char* const kSoundEffects[] = {
    "jikiShot.wav",   "GetDmg2.wav",    "PowUp.wav",  "ScoreItem.wav", "EnemyShot.wav",
    "EnemyShot2.wav", "EnemyShot3.wav", "laser.wav",  "ExpEff2.wav",   "EnemyShot8_2.wav",
    "EnemyShot5.wav", "Bomb.wav",       "sword1.wav", "don50.wav",     "GetDmg.wav",
    "bossDown.wav",   "decide.wav",     "cancel.wav", "cursor.wav",    "graze.wav",
    "1up8.wav",       "nc899.wav",      "nc3469.wav",
};
// The array takes its length from its list, so a missing or extra name stops the build; a swapped
// pair does not.
static_assert(std::size(kSoundEffects) == se::Count, "one file per sound effect");

// Rows 5 and 6 belong to the extra modes.
const char* const kStageTracks[kMusicRowCount] = {
    "stage1.ogg", "stage2.ogg",   "stage3.ogg",   "stage4.ogg",
    "stage5.ogg", "stageEx1.ogg", "stageEx2.ogg",
};

const char* const kBossTracks[kMusicRowCount] = {
    "boss1.ogg", "boss2.ogg", "boss3.ogg", "boss4.ogg", "boss5.ogg", "bossEx1.ogg", "bossEx2.ogg",
};

}  // namespace playfiles
