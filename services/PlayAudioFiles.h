// File names of the play scene's sound effects and music tracks.
#pragma once

// The play scene's sound effects by their number, as PlaySe takes them.
namespace se {
enum Effect : int {
    PlayerShot,
    // A player shot striking an enemy.
    EnemyStruck,
    PowerUp,
    ItemTaken,
    // The three kinds of enemy fire; the second also heralds the star enemies.
    EnemyShot,
    EnemyShot2,
    EnemyShot3,
    Laser,
    // Splashes, laser webs and time tricks.
    Whoosh,
    // Escorts summoned, a boss gathering power.
    Gathering,
    RingBurst,
    Bomb,
    SpreadBomb,
    Drum,
    // An enemy destroyed, a boss's blast and its phase changes.
    Destroyed,
    BossDown,
    Decide,
    Cancel,
    Cursor,
    Graze,
    ExtraLife,
    PlayerHit,
    SpellDeclare,
    Count
};
}  // namespace se

namespace playfiles {

constexpr int kSoundEffectCount = se::Count;
// One file per se::Effect, in its order.
extern const char* const kSoundEffects[];

constexpr int kMusicRowCount = 7;
extern const char* const kStageTracks[kMusicRowCount];
extern const char* const kBossTracks[kMusicRowCount];

// The two ending tracks: after a game cleared without a continue, and after one with.
constexpr const char* kEndingTrack = "ending1.ogg";
constexpr const char* kEndingContinuedTrack = "ending2.ogg";

// The staff-roll stage plays the first ending's track, then the score-screen track.
constexpr const char* kStaffRollStageTrack = kEndingTrack;
constexpr const char* kStaffRollBossTrack = "score.ogg";

}  // namespace playfiles
