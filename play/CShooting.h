// The play scene: owns everything that lives during play and drives it once
// a frame in a fixed order. It also keeps the settings, the key
// configuration and the records, which the other scenes read through it.
//
// Its operations are defined beside the subsystems they belong to: lifecycle
// and frame in play/, images and sound in services/, and so on. A subsystem's
// own state is a struct declared in that subsystem and held here through a
// pointer, so that changing it rebuilds that subsystem and not every user of
// the scene.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/CAction.h"
#include "app/KeyConfig.h"
#include "play/ObjectList.h"
#include "play/ObjectRef.h"

class CBoss4;
class CDxApp;
class CEffect;
class CEnemy;
class CGame;
class CItemBase;
class CJiki;
class CJikiShot;
class CRand;
class CShotText;
class CSpellData;
class CSpreadBomb;
class CText;
class ImageTable;
struct AudioState;
struct BackgroundState;
struct BossDeathState;
struct HudState;
struct PlayerState;
struct Records;
struct SpellBarState;
struct StageEndState;

class CShooting : public CAction {
  public:
    enum Mode { ModeFirst = 0, ModeSecond = 1, ModeExtra1 = 2, ModeExtra2 = 3, ModeStaffRoll = 4 };

    static constexpr int kLastStage = 5;
    static constexpr int kFullContinues = 3;

    CShooting();
    ~CShooting() override;

    // ---- lifecycle (the scene manager calls these; play/CShooting.cpp) ----
    void Init(CGame* owner);
    void SetMode(int mode);
    // Game start at black: fresh random values, the first stage, a zero score.
    void StartGame();
    void DrawStageRandomValues();
    void StartStage();
    void StartNextStage();
    void StartStaffRollStage();
    void BeginPlay();
    void EndPlay();
    void CreatePlayer();
    void CreateStaffRollPlayer();

    // ---- the frame (play/ShootingFrame.cpp) ----
    void Frame() override;
    void Draw() override;

    // ---- key configuration ----
    int GetBinding(int entry) const;
    void Bind(int entry, int slot);
    void ResetBindings();

    // ---- settings file (save/ShootingSettings.cpp) ----
    // At creation: configData.dat, or the defaults without it (the file is not made then).
    void LoadSettings();
    // A box tells when the file cannot be written; the settings stay as they are in play.
    void SaveSettings();

    // ---- random numbers ----
    std::int32_t Random();
    std::int32_t StageRandom();
    void ReseedRandom(int n);

    // ---- images (services/ShootingImages.cpp) ----
    void LoadPlayImages();
    void ReleasePlayImages();
    void LoadStageImages();
    void LoadBombImages();
    void LoadStaffRollImages();
    // Row of the per-stage tables: stages 1-5, then the two extra modes.
    int StageRow() const;

    // ---- sound and music (services/ShootingAudio.cpp) ----
    void PlaySe(int n);
    void LoadSoundEffects();
    void FreeSoundEffects();
    void LoadStageMusic();
    void PlayStageMusic();
    void PlayBossMusic();
    void FreeMusic();

    float FrameDelta() const;

    // ---- stage script (play/stage/) ----
    // The stage script's file name under "TEXTDATA/" for the current mode and stage.
    std::string StageScriptName() const;
    // Loads the stage script; a missing script ends the game with a message box.
    void LoadStageScript(const std::string& name);
    // Owned; deleted after the lists, the boss, the bomb and the player.
    std::unique_ptr<CShotText> stageScript;

    // ---- stage dialogue (script/ShootingDialogue.cpp) ----
    // The n of the stage's dialogue script "event%d.dat" for the mode, stage and ship.
    int StageDialogueNumber() const;
    // Loads the stage's dialogue script; a missing script ends the game with a message box.
    void LoadStageDialogue();
    // One frame of a running stage dialogue: the script's end or its boss cue ends `talking`.
    void StepStageDialogue();

    // ---- enemy spawn and item placement tables (spawn/) ----
    static constexpr int kSpawnKinds = 200;
    // Kinds outside 0..199 and empty slots create nothing.
    void SpawnEnemy(int kind, int x, int y);
    // One item of `kind` with its top-left at (x, y); unknown kinds create nothing.
    void PlaceItem(int kind, int x, int y);
    // The drop sequence's entry at `dropCursor`; the cursor then moves on, wrapping.
    int NextDropKind();
    // The escorts bosses bring into the enemy list (spawn/ShootingBossEscorts.cpp).
    // A wisp of the frost rabbit's card 13 at (x, y), circling the field by `direction`.
    void SpawnBossCF1Enemy(int x, int y, int direction, int startState, int index);
    // The first extra boss's fourteen ice-spirit escorts, leaving from (x, y) for both sides.
    void SpawnBossCF3Escorts(int x, int y);
    // A little mochi from (x, y) to its place (formX, formY) in the king's formation; it fades
    // after `hold` s.
    void SpawnGattai(int x, int y, int speed, int formX, int formY, float hold);
    // An invisible emitter at (x, y) sliding by `direction`, dropping floor-bouncing bullets.
    void SpawnReflectShotCreator(int x, int y, int speed, int direction, float period, int mode);
    // The great laser column with its top centre at (x, y).
    void SpawnThickLaser(int x, int y);
    // A turret of the third boss of `style` (0 fans, 1 rings) centred near (x, y), reporting
    // its slot to `commander` when it goes; null when it cannot be made.
    CEnemy* SpawnTurret(int style, int x, int y, int dropKind, CEnemy* commander, int slot);
    // Escort `slot` 0..3 of the stage-4 boss, centred at (x, y).
    ObjectRef<CEnemy> SpawnBoss4Escort(int x, int y, CBoss4* leader, int slot);

    // ---- boss creation by number (play/stage/ShootingBossCreation.cpp) ----
    static constexpr int kBossCreators = 10;
    // Boss `index` 0..9 at (x, y); other indexes and bosses not built yet create nothing.
    void CreateBoss(int index, int x, int y);
    // The third boss, brought in by the stage-3 floor at (x, y) moving at the floor's speed.
    void CreateFloorBoss(int x, int y, float speed);

    // ---- the boss framework (boss/) ----
    // The boss slot: a new boss replaces any still there; its update (or, while it
    // falls, the destroyed sequence) and draw; and the only way it is emptied.
    void PlaceBoss(CEnemy* newBoss);
    void UpdateBoss();
    void DrawBoss();
    void DeleteBoss();
    // The name under the life bar and the spell cut-in portrait of the boss in the slot.
    int BossNameImage() const;
    int BossPortraitImage() const;
    // The entering boss has arrived: its dialogue runs if lines are left, else the fight starts.
    void StartBossTalk();
    // The boss cue: the boss music, and the boss becomes vulnerable with its life bar shown.
    void StartBossFight();
    // The dialogue stopped for the fight goes on, play standing still until its next stop.
    void ResumeBossTalk();
    // Every enemy bullet becomes a vanishing puff; the bullet emitters stop.
    void ClearEnemyShots();
    // The boss's freeze signal to the bullets of `signalShots` (1 begin, 0 end).
    void SignalTimedShots(int code);
    // The destroyed sequence of a boss at life 0: blasts for 2 s, the boss gone, the stage
    // cleared 1 s later. A boss already falling is left alone.
    void StartBossDeath();
    // The final boss's last card revived the player: the boss falls, with no kill score.
    void DefeatBossByRevival();
    // The boss came from a "Boss" line with lines after it: it has no dialogue, and its fall
    // runs the rest of the script instead of clearing the stage.
    bool midStageBoss = false;
    std::unique_ptr<BossDeathState> bossDeath;

    // ---- spell cards (boss/spell/) ----
    // Card n worth `bonus`: capturable, the spell background, its record counted, the bar.
    void StartSpellCard(int n, int bonus);
    // Pays the bonus if the card is still capturable (once only), closes its record and
    // the bar; the spell background stays when keepBackground is 1.
    void EndSpellCard(int keepBackground);
    // Counts the end of the running card's record (a capture when `captured`); hides the bar.
    void CloseSpellRecord(bool captured);
    // A card cut short by leaving the stage: its attempt stays counted, nothing is paid.
    void AbandonSpellCard();
    // Record n of the spell records; null when there is none.
    CSpellData* SpellRecord(int n);
    // While a card runs: the bar fades in and the bonus counts down 10 every 0.05 s.
    void UpdateSpellBar();
    void DrawSpellBar();
    std::unique_ptr<SpellBarState> spellBar;

    // ---- records: spell-card files, score records, stage progress (save/) ----
    // At creation. A missing file is written with the defaults; one that is there but
    // cannot be read leaves the defaults in play and is never written in this run.
    // Both clear the running score.
    void LoadScores();
    void LoadStageProgress();
    // At a game's end (stage 1-5): the final score into its mode's places and file,
    // then the stage reached into the stage table and its file.
    void SaveScore();
    void SaveStageProgress();
    // Every mode's places back to the defaults, and their files written (but not those left
    // alone at creation).
    void ResetScores();
    // The card texts; without the file a box says so and no card has a record.
    void LoadSpellNames();
    // The counts; a missing file leaves them 0.
    void LoadSpellRecords();
    // Writes the counts; a box tells when the file cannot be written.
    void SaveSpellRecords();
    // Every count 0, then saved.
    void ResetSpellRecords();
    std::unique_ptr<Records> records;

    // ---- stage end, results, continue and game over (services/) ----
    // The stage is over: play freezes, the rest of the stage dialogue runs, the bonus is paid.
    void StageCleared();
    // The last life is gone: the continue offer, or game over.
    void OutOfLives();
    // From the HUD while no dialogue runs: the results timeline and panel, or the continue screen.
    void UpdateStageEnd();
    // The bonus of a stage before the last, or of a whole game; kept for the results table.
    void StageBonus();
    void FinalBonus();
    // The continue screen's keys, once a frame while it is offered.
    void StepContinue();
    std::unique_ptr<StageEndState> stageEnd;

    // ---- HUD and pause (play/hud/) ----
    void LoadHudImages();
    void FreeHudImages();
    // A new game: the panel logo slides in.
    void StartTitleLogo();
    // The screen frame, the panel logo and rows, the marker and the boss life bar.
    void DrawHud();
    // The pause key and the pause menu's keys, once a frame after drawing.
    void StepPause();
    // The window's fade and bobbing, then its background; drawn under the HUD.
    void DrawPauseWindow();
    // The menu texts and cursor, over the dialogue.
    void DrawPauseMenu();
    // Entry 0 of the current mode's score records.
    int HiScore() const;
    std::unique_ptr<HudState> hud;

    // ---- stage background (play/background/) ----
    // Pictures, tiles and scroll state of the current stage or mode.
    void LoadBackground();
    void FreeBackground();
    // Once per unfrozen play frame: scrolling, tile swaps, weather.
    void BackgroundStep();
    // The stage script's "BGChg".
    void BackgroundChange();
    // First in Draw(): the background with its dimming and the spell-card background.
    void DrawBackground();
    void StartSpellBackground();
    void EndSpellBackground(int keep);

    std::unique_ptr<BackgroundState> background;

    // ---- effects and items (effect/) ----
    // Where the music title shows, for the stage track and for the boss track.
    static constexpr int kMusicTitleX = 222;
    static constexpr int kMusicTitleY = 400;
    // Updates the four effect lists in order, removing finished effects.
    void UpdateEffects(float frameDelta);
    // `effects`, then `bulletEffects`.
    void DrawEffects();
    void DrawBackEffects();
    void DrawFrontEffects();
    void SignalFrontEffects(int n);
    void ClearFrontEffects();
    void SpawnStageTitle(int x, int y);
    void SpawnMusicTitle(int x, int y, int row);
    void SpawnTextLabel(int x, int y, int row);
    void SpawnAfterImage(int x, int y, int column, int row);
    // The third boss's platform; the list owns it, the boss only looks at it.
    ObjectRef<CEffect> SpawnBasePlatform(int x, int y);
    void SpawnBaseLight(int x, int y, int speed, int direction);
    void SpawnHitSpark(int x, int y, int style);
    void SpawnGrazeSpark(int x, int y, int colour);
    void SpawnDamageBurst(int x, int y);
    void SpawnExplosion(int cx, int cy, int style);
    void SpawnWing(int x, int y, float growth, float angle);
    void SpawnBlueEye(int x, int y, int speed, float heading, int spinSign);
    void SpawnRing(int x, int y);
    void SpawnRingScaled(int x, int y, float scale, int alpha);
    void SpawnLightRing(int x, int y, int kind);
    void SpawnChargeParticle(int x, int y);
    void SpawnChargeGlow(int x, int y, int kind);
    void SpawnShotStream(int x, int y, int speed, float angle, int speedStep, float interval,
                         int count, int colour, int unused);
    void SpawnShotVanish(int x, int y);
    void SpawnCutIn(int x, int y);
    void SpawnSnow();
    void SpawnSnowAlpha(int target);
    void SpawnLeaf(int colour);
    void SpawnFog();
    void SpawnThickFog();
    void SpawnCloud(int k);
    void SpawnResurrection(int x, int y, float scale, float angle, float alpha);
    void SpawnResurrection2(int x, int y, float scale, float angle, float alpha);
    // A puchi of `type` 0-7 (CPuchiShotEffect): six dots closing in, then its bullets.
    void SpawnPuchi(int x, int y, int type);
    // Eleven puchi of `type` in a row, 26 px apart.
    void SpawnPuchiRow(int x, int y, int type);
    void SpawnSerialPuchi(int x, int y);
    void SpawnCrossPuchi(int x, int y, int variant);
    // A ring closing round (x, y), then sowing 41 pairs of exploding bullets on a 120 px circle.
    void SpawnClosingRing(int x, int y, int unused, float baseAngle, int unusedToo);
    // A point drifting sideways that sheds pairs of ice shards downward every `interval`.
    void SpawnIceEmitter(int x, int y, int driftSpeed, float interval, int direction);
    // Wings, the spinning ring and the sound of a spell card; the portrait cut-in too.
    void SpellDeclareEffect(int x, int y);
    void DeclareFlash(int x, int y);
    void CreatePowUp(int x, int y);
    void CreatePowUp2(int x, int y);
    void CreateLifeRecover(int x, int y);
    void CreateFullPow(int x, int y);
    void CreateBombGageUp(int x, int y);
    void CreateScoreUp(int x, int y);
    void CreateScoreUpS(int x, int y);
    // Moves every item (only while playing), removing dead ones.
    void UpdateItems(float frameDelta);
    void DrawItems();

    // ---- player, player shots and bomb (player/) ----
    struct ScreenPoint {
        int x;
        int y;
    };
    // Heading from (fromX, fromY) to the player's centre; 0 when they coincide.
    float AngleToPlayer(float fromX, float fromY) const;
    ScreenPoint GetPlayerCentre() const;
    ScreenPoint GetPlayerPosition() const;
    int PlayerItemLine() const;
    bool PlayerControllable() const;
    bool PlayerBombing() const;
    // A ship with lives that is neither blinking nor bombing: what bullets hit and home on.
    bool PlayerCanBeHit() const;
    // A bomb is in progress (area damage and cancels work only then).
    bool BombRunning() const { return bomb != nullptr; }
    // The bomb key: launches a bomb when one is allowed.
    void UseBomb(int divisor);
    // A bomb inside the hit window; 1 when one was launched.
    int DeathBomb(int divisor);
    void UpdateBomb();
    void DrawBomb();
    void DrawPlayer();
    // The main-shot volley of `ship` at power `level`, on its own timer.
    void FireVolley(int ship, int level, float frameDelta);
    void CreateMissileShot(int x, int y, int speed, float angle, int accel, int maxSpeed);
    void CreateWideShot(int x, int y, int speed, float angle);
    void CreateGuidedShot(int x, int y, int speed, float angle, int damage);
    void CreateMiniLaser(int x, int y, int speed, float angle);
    void CreateCurveShot(int x, int y, int speed, float angle, float curveTime, int curveSign);
    void CreateNeedleShot(int x, int y, int speed, float angle, int damage);
    // The bomb's follow-up burst, an effect in `effects`.
    void SpawnBombBurst(int x, int y, float growth, int damage);

    std::unique_ptr<CJiki> player;
    std::unique_ptr<CSpreadBomb> bomb;
    std::unique_ptr<PlayerState> playerState;
    // Set by one boss attack: no bomb can be launched while it is.
    bool hudMarker = false;
    // Undoes what a boss took from the player: frozen movement (`playing` 0) and the bomb lock.
    void ReturnPlayerControl();
    // The last card of the final boss: a hit revives the player and defeats the boss.
    bool finalBossFlag = false;

    // ---- enemies, enemy bullets, kills, drops, collision, scoring (enemy/, spawn/, play/) ----
    // Enemy list services (spawn/ShootingEnemies.cpp).
    void UpdateEnemies();
    void DrawEnemies();
    // How an enemy met its end decides the score and the parting shots of its kill.
    enum KillCause { KilledByShot, KilledByArea, FoundDead };
    // Score (not when found dead), explosion, drop, parting shots (shot kills only), removal,
    // counters, sound.
    void KillEnemy(CEnemy* enemy, KillCause cause);
    void ProcessDeadEnemies();
    void KillAllEnemies();
    // The enemy (or the boss) nearest to (px, py) that homing shots may chase; null when none.
    CEnemy* NearestEnemy(int px, int py);
    void DropItems(int px, int py, int dropKind, int n);
    void DropPhaseItems(int px, int py);
    // `n` score items scattered round (px, py).
    void DropScoreItems(int px, int py, int n);
    void DropOnMiss(int px, int py);
    // Five full-power items scattered above a player who has just continued.
    void DropOnContinue(int px, int py);
    // Bomb and spell effects; both do nothing unless a bomb runs.
    void AreaDamage(int cx, int cy, float radiusFactor, int damage);
    void AreaCancel(int cx, int cy, float radiusFactor);

    // One frame of a shot or bullet list: each moves, and those it leaves dead are removed.
    void MoveShotList(ObjectList<CJikiShot>& list);
    // Collision and scoring (play/Collision*.cpp, play/Scoring.cpp).
    void RunCollisions();
    int AddScore(int n);
    int AddScoreRaw(int n);
    void AddBombs(int n);
    void GrazeScore();
    int PointItemValue(int y) const;
    void LoseSpellBonus();

    // Bullet creation (enemy/bullets/).
    void CreateEnemyShot(int x, int y, int speed, float angle, int colour);
    void CreateMiddleShot(int x, int y, int speed, float angle, int colour);
    void CreateSinShot(int x, int y, int speed, float angle, float phase, int colour);
    void CreateAccelShot(int x, int y, int accel, float angle, int maxSpeed, int colour);
    void CreateAccelShotFrom(int x, int y, int startSpeed, int accel, float angle, int maxSpeed,
                             int colour);
    void CreateSlowDownShot(int x, int y, int startSpeed, int decel, float angle, int minSpeed,
                            int colour);
    void CreateStarShot(int x, int y, int speed, float angle, int colour);
    void CreateBigStarShot(int x, int y, int speed, float angle, int colour);
    void CreateStarCurveShot(int x, int y, int speed, float angle, int turnRate, int turnSign,
                             int colour);
    void CreateBrakeShot(int x, int y, int accel, float angle, int unused);
    void CreateBrakeShotFrom(int x, int y, int startSpeed, int maxSpeed, float angle, int accel,
                             int unused);
    void CreateChipShot(int x, int y, int speed, float angle, int colour);
    void CreateChipShotB(int x, int y, int speed, float angle, int colour);
    void CreateChipAccelShot(int x, int y, int startSpeed, float angle, int accel, int maxSpeed,
                             int colour);
    void CreateRetargetShot(int x, int y, int speed, float angle, int speed2, float delay,
                            int colour);
    void CreateFallShot(int x, int y, int colour);
    void CreateBlueFallShot(int x, int y, int vyBase);
    void CreateSplashFragment(int x, int y, int speed, float angle, int maxFallBase);
    // A ball that splashes into `bursts` + 1 frames of five fragments where it leaves the field.
    void CreateSplashBall(int x, int y, int speed, float angle, int maxFallBase, int bursts);
    void CreateSpiralRing(int x, int y, int radius, int radialSpeed, float angle,
                          float angularSpeed, int multiplier, int colour);
    void CreateLaserSpear(int x, int y, float angle);
    void CreateHitObject(int x, int y);
    void CreateMoveHitObject(int x, int y, int speed, float angle);
    // A mine that fires after `waitTime` s: mode 0 aimed, 1 scattered, 2 one bullet.
    void CreateStopShot(int x, int y, int speed, int speedStep, float angle, float waitTime,
                        int mode, int colour);
    void CreateExplosionShot(int x, int y, int unused, int colour);
    void CreateReflectShot(int x, int y, int speed, float angle, int bounces, int colour);
    // Turns back `mode` times: at the bottom while more are left, the last at the top too.
    void CreateBottomReflectShot(int x, int y, int speed, float angle, int mode, int colour);
    void CreateStarReflectShot(int x, int y, int speed, float angle, int colour);
    void CreateChipReflectShot(int x, int y, int speed, float angle, int bounces, int colour);
    void CreateChainLink(int x, int y, int speed, float angle, int unused);
    // A wandering head that lays 80 links.
    void CreateChainHead(int x, int y, int speed, float angle, int unused, int unused2);
    // Bullets that home on the ship from 200 px/s, speeding up by `accel` a second.
    void CreateGuidedBullet(int x, int y, int accel, float angle, int colour);
    void CreateGuidedBullet2(int x, int y, int accel, float angle, int colour);
    // Brakes (state 0) or flies 1.5 s (state 2), then turns to ice and falls.
    void CreateIceShardShot(int x, int y, int startSpeed, int maxSpeed, float angle, int state,
                            int accel);
    void CreateIceSlowShot(int x, int y, int startSpeed, int minSpeed, float angle, int decel);
    void CreateIceStopShot(int x, int y, int startSpeed, int resumeSpeed, float angle, int unused,
                           int decel);
    // An ice shard flying straight at `speed`.
    void CreateIceDriftShot(int x, int y, int speed, float angle);
    void CreateIceFallShot(int x, int y, int startSpeed, int maxSpeed, float angle, float angle2,
                           int accel, float turnRate);
    // The bullets the boss's signal reaches (SignalTimedShots), in `signalShots`.
    void CreateSlideShot(int x, int y, int speed, float angle, int altSpeed, int unused);
    void CreateSlideMiddleShot(int x, int y, int speed, float angle, int speed2, float angle2,
                               int colour);
    void CreateInvincibleShot(int x, int y, int maxSpeed, float angle, int unused, int accel,
                              int state);
    void CreateTimeStopShot(int x, int y, int maxSpeed, float angle, int unused, int accel,
                            int state);
    void CreateTimeStopChip(int x, int y, int maxSpeed, float angle, int unused, int accel,
                            int state, int colour);
    // A laser hanging below (x, y): it opens after 1 s, holds 2 s and fades (enemy/bullets/CLaser).
    void CreateLaser(int x, int y);
    // The same with its own charge time, hold and fade per second.
    void CreateLaserTimed(int x, int y, float delay, float hold, int fadeRate);
    // A timed laser with a charge glow at its point (enemy/bullets/CLaser2).
    void CreateLaser2(int x, int y, float delay, float hold, int fadeRate);
    // A guide line that throws two spears along `angle` (an effect in `bulletEffects`).
    void CreateLaserWeb(int x, int y, float angle);
    // Four spheres orbiting a centre that flies at the ship (enemy/bullets/CEnemyRotShot*):
    // 1 spreads and sprays, 2 breathes, 3 closes and bursts, 4 closes and spins out.
    void CreateRotRing1(int x, int y, int speed, int unused, int radius, int radialSpeed,
                        int angularSpeed);
    void CreateRotRing2(int x, int y, int speed, int unused, int radius, int radialSpeed,
                        int angularSpeed);
    void CreateRotRing3(int x, int y, int speed, int unused, int radius, int radialSpeed,
                        int angularSpeed);
    void CreateRotRing4(int x, int y, int speed, int unused, int radius, int radialSpeed,
                        int angularSpeed);
    // From a 400 px circle about (x, y), closing in at `speed` and swinging back out;
    // `sign` -1 mirrors it vertically.
    void CreateNarrowSpiralShot(int x, int y, float speed, float angle, int sign);
    // 36 of them, 10 degrees apart from one random start.
    void CreateNarrowSpiralRing(int x, int y, float speed, int sign);

    ObjectList<CEnemy> enemies;
    // The current boss, owned; deleted only through DeleteBoss, after the lists are emptied.
    CEnemy* boss = nullptr;
    bool bossExploding = false;
    int stageKills = 0;
    int totalKills = 0;

    CDxApp* app = nullptr;
    CGame* game = nullptr;
    CText* text = nullptr;
    int talking = 0;

    std::unique_ptr<CRand> stageRand;
    std::unique_ptr<CRand> patternRand;
    int seedOffset = 0;
    // Position in the enemy drop sequence.
    int dropCursor = 0;

    // ---- object lists ----
    // Their classes are only named here: a file that walks or empties a list includes its class.
    ObjectList<CJikiShot> playerShots;
    ObjectList<CJikiShot> enemyShots;
    ObjectList<CJikiShot> signalShots;
    // Effects and items (effect/): drawn under the objects, the usual ones,
    // over the objects, and the bullet emitters.
    ObjectList<CEffect> effects;
    ObjectList<CEffect> backEffects;
    ObjectList<CEffect> frontEffects;
    ObjectList<CEffect> bulletEffects;
    ObjectList<CItemBase> items;

    // ---- settings, saved with the key configuration ----
    KeyConfig keyConfig = kDefaultKeyConfig;
    int startLives = 3;
    int startBombs = 3;
    int unlocked = 0;
    int musicOff = 0;
    int volume = 80;

    // ---- game state ----
    int gameMode = ModeFirst;
    int stage = 1;
    int shipType = 0;
    // Set with `shipType`; stored in the score records beside it.
    int shipTypeCopy = 0;
    int continues = kFullContinues;
    float scoreRate = 1.0f;
    int score = 0;
    int stageScore = 0;
    int graze = 0;
    int pointItems = 0;
    int stageItems = 0;
    int extendIndex = 0;
    int bombs = 0;
    int playing = 0;
    bool paused = false;
    bool frozen = false;

    // ---- images ----
    std::unique_ptr<ImageTable> images;
    std::unique_ptr<ImageTable> bulletImages;
    int stageSheet = -1;
    int stageSheet2 = -1;
    int stagePortrait = -1;
    int bossName = -1;
    int stageTitle = -1;
    int musicTitle = -1;
    int resultTitleImage = -1;
    int modeNameImage = -1;
    int smallDigits = -1;
    int spellBarImage = -1;
    int grazeImage = -1;
    std::array<int, 4> bombImages = {-1, -1, -1, -1};

    // ---- sound ----
    std::unique_ptr<AudioState> audio;

  private:
    // Enemies, collision and scoring (spawn/, play/Collision*.cpp, play/Scoring.cpp).
    void CheckExtend();
    // A hit left the boss at life 0: its score, the card's end, the kill, the destroyed sequence.
    void DefeatBoss(bool resetAlpha);
    // One frame of the destroyed sequence (boss/ShootingBossDeath.cpp).
    void StepBossDeath();
    // The boss becomes vulnerable and shows its life bar.
    void ArmBoss();
    void ScatterItems(int kind, int px, int py, int n);
    void CollidePlayerShotsWithEnemies();
    void CollidePlayerShotsWithBoss();
    void CollideBulletsWithPlayer(ObjectList<CJikiShot>& bullets);
    void CollideItemsWithPlayer();
    void CollideEnemyBodiesWithPlayer();
    void CollideBossBodyWithPlayer();
    void HitPlayer();
    // Player control: move, fire, bomb key, the death step.
    void StepPlayer();
    bool LaunchBomb(int divisor);
    // Replaces the ship by a fresh one of `shipType` at its start point.
    void BuildPlayer();
    // Ends a running bomb and its immunity, and clears the per-stage player counters.
    void ResetPlayerForStage();
    void LoadPlayerImages();
    void FreePlayerImages();
    void EmptyObjectLists();
    void ResetForStage();
    void LeaveClearedStage();
    // Back to the title after the game-over results; the settings are stored unless told not to.
    void LeaveGameOver(bool storeSettings);
    void StepStageEndKeys();
    void DrawResults();
    void DrawContinue();
    void LoadStageMusicPair(const char* stageTrack, const char* bossTrack);
    void FreeStageImages();
};
