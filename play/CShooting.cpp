/*
 * Carries a play session from setup to saving. Init comes first: it ties the scene to the game,
 * loads the saved data and makes both random generators. SetMode then fixes the rules of a game,
 * StartGame or StartNextStage clears the field and loads a stage, and BeginPlay sets it going.
 * EndPlay stores the results before it wipes the counters, leaving the scene ready for another
 * game.
 */
#include "play/CShooting.h"

#include <cstdlib>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "boss/BossDeathState.h"
#include "boss/spell/SpellBarState.h"
#include "effect/CEffect.h"
#include "effect/CItemBase.h"
#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "play/CRand.h"
#include "play/StageEndState.h"
#include "play/background/BackgroundState.h"
#include "play/hud/HudState.h"
#include "play/stage/CShotText.h"
#include "player/CJiki.h"
#include "player/PlayerState.h"
#include "player/bomb/CSpreadBomb.h"
#include "save/Records.h"
#include "script/CText.h"
#include "services/AudioState.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kScoreRates[] = {1.0f, 4.0f, 6.0f, 8.0f, 0.0f};
constexpr int kPatternSeedBase = 30;
constexpr int kStageTitleX = 254;
constexpr int kStageTitleY = 111;
constexpr int kStageTrackRow = 0;
// The extra modes start at shot level 1.
constexpr int kExtraModePower = 32;
}  // namespace

// Both generators and the pointers to the game stay null here; Random, StageRandom and FrameDelta
// work only after Init.
CShooting::CShooting()
    : stageScript(std::make_unique<CShotText>()),
      bossDeath(std::make_unique<BossDeathState>()),
      spellBar(std::make_unique<SpellBarState>()),
      records(std::make_unique<Records>()),
      stageEnd(std::make_unique<StageEndState>()),
      hud(std::make_unique<HudState>()),
      background(std::make_unique<BackgroundState>()),
      playerState(std::make_unique<PlayerState>()),
      images(std::make_unique<ImageTable>()),
      bulletImages(std::make_unique<ImageTable>()),
      audio(std::make_unique<AudioState>()) {}

// Lists go first: their objects may still refer to the scene's other members.
CShooting::~CShooting() {
    EmptyObjectLists();
    // The boss is a raw owning pointer, so nothing else would delete it. The bomb and the player
    // are reset by hand too, because by declaration order the images and audio would be destroyed
    // before them.
    DeleteBoss();
    bomb.reset();
    player.reset();
}

void CShooting::Init(CGame* owner) {
    game = owner;
    app = owner->app;
    keyStates = owner->keyStates;
    text = owner->text.get();
    text->Init(app);
    LoadSettings();
    stageScript->Attach(owner);
    stage = 1;
    LoadScores();
    LoadStageProgress();
    LoadSpellNames();
    LoadSpellRecords();
    stageRand = std::make_unique<CRand>(static_cast<std::uint32_t>(std::rand()));
    // The draw is signed, so the remainder is -9 to 9 and the pattern seed below lands in 21 to
    // 39. The stage generator must exist by now.
    seedOffset = StageRandom() % 10;
    patternRand =
        std::make_unique<CRand>(static_cast<std::uint32_t>(kPatternSeedBase + seedOffset));
    stageEnd->prompt = StageEndState::NoPrompt;
    frozen = false;
}

void CShooting::SetMode(int mode) {
    gameMode = mode;
    // The range check guards the table index: mode 2 gives 6.0, while the staff roll and unknown
    // modes give 0.
    scoreRate = (mode >= ModeFirst && mode <= ModeStaffRoll) ? kScoreRates[mode] : 0.0f;
    continues = (mode == ModeExtra1 || mode == ModeExtra2) ? 0 : kFullContinues;
    // Random() % 8 is -7 to 7, so the added 7 keeps the cursor in 0 to 14. This draw needs the
    // generator made in Init.
    dropCursor = Random() % 8 + 7;
    stage = 1;
}

void CShooting::DrawStageRandomValues() {
    seedOffset = StageRandom() % 10;
    // The remainder is -4 to 4, which puts the cursor in 1 to 9.
    dropCursor = Random() % 5 + 5;
}

void CShooting::StartGame() {
    DrawStageRandomValues();
    // The stage number is not set here; SetMode and EndPlay both leave it at 1.
    StartStage();
    score = 0;
    stageScore = 0;
    pointItems = 0;
    extendIndex = 0;
    graze = 0;
    totalKills = 0;
    playerState->misses = 0;
    playerState->bombsUsed = 0;
    bombs = startBombs;
    spellBar->cardsMet = 0;
    spellBar->cardsCaptured = 0;
    hud->quitFromPause = false;
}

void CShooting::EmptyObjectLists() {
    playerShots.Clear();
    enemyShots.Clear();
    signalShots.Clear();
    effects.Clear();
    backEffects.Clear();
    frontEffects.Clear();
    bulletEffects.Clear();
    items.Clear();
    enemies.Clear();
}

void CShooting::ResetForStage() {
    EmptyObjectLists();
    DeleteBoss();
    // An open card is closed before the new stage loads, so its state cannot carry over.
    AbandonSpellCard();
    ResetPlayerForStage();
    stageKills = 0;
    // The last bonus stays for anyone who looks back at it; the screens start afresh.
    const StageEndState::Bonus lastBonus = stageEnd->bonus;
    *stageEnd = StageEndState{};
    stageEnd->bonus = lastBonus;
    paused = false;
    hud->pauseState = HudState::PauseClosed;
    hud->pauseAlpha = 0;
    playing = 1;
    text->Clear();
    LoadStageDialogue();
    stageScore = 0;
    stageItems = 0;
}

void CShooting::StartStage() {
    ResetForStage();
    LoadStageScript(StageScriptName());
    LoadBackground();
    LoadStageImages();
    LoadStageMusic();
    app->ResetFrameClock();
    frozen = false;
}

void CShooting::StartNextStage() {
    // Stage 4 leads to 5, and 5 wraps round to 1.
    stage = stage >= kLastStage ? 1 : stage + 1;
    StartStage();
    // The stage start has ended any bomb and cleared the ship's bombing pose and slowdown.
    if (player) {
        player->SetPosition(CJiki::kNextStageX, CJiki::kNextStageY);
    }
}

void CShooting::StartStaffRollStage() {
    ResetForStage();
    // Set directly and not through SetMode, so the score rate, continues and stage number stay as
    // they are. It must come before StageScriptName, which picks the file by mode.
    gameMode = ModeStaffRoll;
    LoadStageScript(StageScriptName());
    LoadStaffRollImages();
    LoadBackground();
    LoadStageMusicPair(playfiles::kStaffRollStageTrack, playfiles::kStaffRollBossTrack);
    app->ResetFrameClock();
    frozen = false;
}

void CShooting::BeginPlay() {
    active = true;
    stageScript->Start();
    PlayStageMusic();
    app->ResetFrameClock();
    SpawnStageTitle(kStageTitleX, kStageTitleY);
    SpawnMusicTitle(kMusicTitleX, kMusicTitleY, kStageTrackRow);
}

void CShooting::EndPlay() {
    EmptyObjectLists();
    DeleteBoss();
    bomb.reset();
    player.reset();
    // A card still running is closed before the spell records are written below.
    AbandonSpellCard();
    ReturnPlayerControl();
    // Quitting from the pause menu or ending the staff roll stores nothing. The saving has to come
    // before the resets, which zero the score and put the stage back to 1.
    if (!hud->quitFromPause && gameMode != ModeStaffRoll) {
        SaveScore();
        SaveStageProgress();
        SaveSpellRecords();
    }
    hud->quitFromPause = false;
    spellBar->cardsMet = 0;
    spellBar->cardsCaptured = 0;
    playerState->misses = 0;
    playerState->bombsUsed = 0;
    totalKills = 0;
    stage = 1;
    bombs = 0;
    score = 0;
    graze = 0;
    stageScore = 0;
    stageItems = 0;
    pointItems = 0;
    stageScript->Clear();
    FreeBackground();
    text->Clear();
    FreeMusic();
}

void CShooting::CreatePlayer() {
    BuildPlayer();
    if (gameMode == ModeExtra1 || gameMode == ModeExtra2) {
        player->AddPower(kExtraModePower);
    }
    LoadBombImages();
}

void CShooting::CreateStaffRollPlayer() {
    BuildPlayer();
    player->AddPower(CJiki::kMaxPower);
    LoadBombImages();
}

std::int32_t CShooting::Random() {
    return patternRand->Next();
}

std::int32_t CShooting::StageRandom() {
    return stageRand->Next();
}

void CShooting::ReseedRandom(int n) {
    // The same n repeats the same sequence until seedOffset is drawn again: with an offset of -3,
    // n = 50 seeds 47.
    patternRand->Seed(static_cast<std::uint32_t>(n + seedOffset));
}

int CShooting::GetBinding(int entry) const {
    return keyConfig[ActionEntry(entry)];
}

void CShooting::Bind(int entry, int slot) {
    const int target = ActionEntry(entry);
    for (int other = 0; other < kActionCount; ++other) {
        if (other != target && keyConfig[other] == slot) {
            // The action that held the slot takes the target's old one, so distinct bindings stay
            // distinct. With A on 3 and B on 5, binding A to 5 moves B to 3. The target must still
            // hold its old slot here, hence the assignment after the loop.
            keyConfig[other] = keyConfig[target];
        }
    }
    keyConfig[target] = slot;
}

void CShooting::ResetBindings() {
    keyConfig = kDefaultKeyConfig;
}

float CShooting::FrameDelta() const {
    return app->frameDelta;
}
