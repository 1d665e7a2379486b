// The play scene: owns everything that lives during play and drives it once
// a frame in a fixed order. It also keeps the settings, the key
// configuration and the records, which the other scenes read through it.
//
// Its operations are defined beside the subsystems they belong to: lifecycle
// and frame in play/, images and sound in services/, and so on.
#pragma once

#include <array>
#include <memory>

#include "app/CAction.h"
#include "app/KeyConfig.h"
#include "enemy/CJikiShot.h"
#include "play/CRand.h"
#include "play/ObjectList.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

class CDxApp;
class CGame;
class CText;

class CShooting : public CAction {
public:
    enum StageEnd { Playing = 0, StageCleared = 1, GameOver = 2, ContinueOffer = 3 };
    enum Prompt { NoPrompt = 0, ClearedPrompt = 1, GameOverPrompt = 2 };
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

    // ---- random numbers ----
    std::int32_t Random() { return patternRand->Next(); }
    std::int32_t StageRandom() { return stageRand->Next(); }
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
    ObjectList<CJikiShot> playerShots;
    ObjectList<CJikiShot> enemyShots;
    ObjectList<CJikiShot> signalShots;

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
    int stageEnd = Playing;
    int prompt = NoPrompt;
    bool frozen = false;

    // ---- images ----
    ImageTable images;
    ImageTable bulletImages;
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
    std::array<int, playfiles::kSoundEffectCount> seHandles{};
    int stageMusic = -1;
    int bossMusic = -1;
    bool bossMusicStarted = false;

private:
    void EmptyObjectLists();
    void ResetForStage();
    void LeaveClearedStage();
    void StepStageEndKeys();
    void MoveShotList(ObjectList<CJikiShot>& list);
    void LoadStageMusicPair(const char* stageTrack, const char* bossTrack);
    void FreeStageImages();
};
