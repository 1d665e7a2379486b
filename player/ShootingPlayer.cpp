// The play scene's side of the player: building the ship, the per-frame
// player control, drawing, and the queries enemies and items make.
#include <cmath>
#include <memory>

#include "app/KeyState.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"
#include "player/PlayerState.h"
#include "player/bomb/CSpreadBomb.h"
#include "player/ships/CJikiExtra.h"
#include "player/ships/CJikiFix.h"
#include "player/ships/CJikiNormal.h"
#include "player/ships/CJikiWide.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
// This count bounds the four tables below, which are indexed by shipType, so a new ship needs an
// entry in each of them and a case in MakeShip.
constexpr int kShipCount = 4;
// Entries of `images` holding each ship's option unit.
constexpr int kOptionImages[kShipCount] = {17, 16, 18, 19};
constexpr const char* kShipSheets[kShipCount] = {"BITMAP/jiki/jiki1.dds", "BITMAP/jiki/jiki2.dds",
                                                 "BITMAP/jiki/jiki3.dds", "BITMAP/jiki/jiki4.dds"};
constexpr const char* kResultPictures[kShipCount] = {
    "BITMAP/jiki/result1.bmp", "BITMAP/jiki/result2.bmp", "BITMAP/jiki/result3.bmp",
    "BITMAP/jiki/result4.bmp"};
constexpr const char* kPortraits[kShipCount] = {"BITMAP/jiki/face1.dds", "BITMAP/jiki/face2.dds",
                                                "BITMAP/jiki/face3.dds", "BITMAP/jiki/face4.dds"};

// Setup places the ship here; the scene then moves it to its start point.
constexpr int kSetupX = 220;
constexpr int kSetupY = 380;
constexpr HitRect kShipHitRect = {30, 30, 35, 35};

// The counter is set back to 6 in each frame with the shot key down, so these volleys are what
// remains to fire once the key is let go.
constexpr int kVolleysAfterRelease = 6;
constexpr float kShotSoundInterval = 0.1f;

// A type without its own case gets the wide ship, so the result is never null and BuildPlayer can
// use it without a check.
std::unique_ptr<CJiki> MakeShip(CShooting* scene, int shipType, int optionImage) {
    switch (shipType) {
        case 1:
            return std::make_unique<CJikiNormal>(scene, optionImage, shipType);
        case 2:
            return std::make_unique<CJikiExtra>(scene, optionImage, shipType);
        case 3:
            return std::make_unique<CJikiFix>(scene, optionImage, shipType);
        default:
            return std::make_unique<CJikiWide>(scene, optionImage, shipType);
    }
}

// Writing -1 back keeps the old handle from being freed a second time when the pictures are loaded
// again.
void Free(int& handle) {
    FreeImage(handle, 0);
    handle = -1;
}
}  // namespace

// The order matters: the old ship goes first, the pictures are loaded before Setup because Setup
// takes the sheet handle, and SetPosition comes after Setup so that (190, 340) replaces the setup
// position (220, 380).
void CShooting::BuildPlayer() {
    player.reset();
    const bool known = shipType >= 0 && shipType < kShipCount;
    // The range is checked before the table is indexed. A type of 7, for example, gives a wide
    // ship with option image -1, and LoadPlayerImages then leaves the sheet at -1 too.
    player = MakeShip(this, shipType, known ? images->Get(kOptionImages[shipType]) : -1);
    LoadPlayerImages();
    player->Setup(playerState->sheet, CJiki::kCellSize, CJiki::kCellSize, kSetupX, kSetupY,
                  kShipHitRect, startLives, CJiki::kCentreOffset, CJiki::kCentreOffset);
    player->SetPosition(CJiki::kStartX, CJiki::kStartY);
    player->bombing = false;
    player->poseRow = CJiki::PoseIdle;
    player->speedDivisorOverride = 0;
    // A new ship does not inherit the last game's trailing volleys.
    playerState->shotFrames = 0;
    playerState->shotSoundTimer = 0.0f;
    playerState->mainShotTimer = 0.0f;
    playerState->spinShotTimer = 0.0f;
}

// The old pictures are freed before the type is checked, so a reload does not leak them and an
// unknown type leaves all three handles at -1.
void CShooting::LoadPlayerImages() {
    FreePlayerImages();
    if (shipType < 0 || shipType >= kShipCount) {
        return;
    }
    playerState->sheet = LoadImage(kShipSheets[shipType], 0);
    playerState->resultPicture = LoadImage(kResultPictures[shipType], 0);
    playerState->portrait = LoadImage(kPortraits[shipType], 0);
}

void CShooting::FreePlayerImages() {
    for (int* handle : {&playerState->sheet, &playerState->resultPicture, &playerState->portrait}) {
        Free(*handle);
    }
}

// Runs one frame of the ship in a fixed order: blink and animation, movement, shots, bomb, then
// the death window. Shots and bomb therefore start from the position the ship has just moved to.
void CShooting::StepPlayer() {
    if (player == nullptr || player->lives <= 0 || stageEnd->prompt != StageEndState::NoPrompt ||
        playing == 0) {
        return;
    }
    const float frameDelta = FrameDelta();
    const auto down = [this](int slot) {
        return IsKey(slot, keystate::Pressed) || IsKey(slot, keystate::Held);
    };
    const auto actionDown = [this](Action action) {
        return IsAction(keyConfig, action, keystate::Pressed) ||
               IsAction(keyConfig, action, keystate::Held);
    };
    CJiki& ship = *player;
    ship.Update(frameDelta);

    const bool left = down(kSlotLeft);
    const bool right = down(kSlotRight);
    const bool up = down(kSlotUp);
    const bool downHeld = down(kSlotDown);
    // In the hit pose the last bank column stays when no side key is held; otherwise the ship
    // straightens first. Right is tested after left, so holding both shows the right bank.
    if (ship.poseRow != CJiki::PoseHit) {
        ship.bankColumn = CJiki::BankStraight;
    }
    if (left) {
        ship.bankColumn = CJiki::BankLeft;
    }
    if (right) {
        ship.bankColumn = CJiki::BankRight;
    }
    // The same divisor slows the movement here and is handed to UseBomb, which stores it for the
    // length of the bomb.
    const int divisor = actionDown(Action::Slow) ? CJiki::kSlowDivisor : 1;
    ship.Move(frameDelta, left, right, up, downHeld, divisor);

    // Covers the bombing and hit poses (2 and 3). It is taken before the shot key is read, so
    // firing during a bomb still refills the volleys but does not replace the pose.
    const bool posed = ship.poseRow >= CJiki::PoseBombing;
    if (!posed) {
        ship.poseRow = CJiki::PoseIdle;
    }
    if (actionDown(Action::Shot)) {
        playerState->shotFrames = kVolleysAfterRelease;
        if (!posed) {
            ship.poseRow = CJiki::PoseShooting;
        }
    }
    // An invisible ship fires nothing, and its shot sound timer stands still as well.
    if (ship.alpha != 0 && playerState->shotFrames > 0) {
        ship.Fire(frameDelta);
        playerState->shotSoundTimer += frameDelta;
        // The sound is spaced by time and not by volley. At 0.03 s a frame the sum passes 0.1 in
        // the fourth frame, at 0.12, and the reset drops the extra 0.02.
        if (playerState->shotSoundTimer > kShotSoundInterval) {
            PlaySe(se::PlayerShot);
            playerState->shotSoundTimer = 0.0f;
        }
        ship.FireOptions(shipType, frameDelta);
    }
    // A held key counts here as well, so UseBomb is called in each frame it is down; LaunchBomb
    // turns the call away while a bomb is running.
    if (actionDown(Action::Bomb)) {
        UseBomb(divisor);
    }
    // The death window gets only the Pressed state, so a bomb key that is merely held does not
    // count as a death-bomb.
    ship.UpdateDeath(frameDelta, IsAction(keyConfig, Action::Bomb, keystate::Pressed));
}

void CShooting::DrawPlayer() {
    if (player != nullptr && player->lives > 0) {
        player->Draw();
    }
}

// Needs a built ship. The distances are cut to whole pixels before the angle is taken; a ship 3
// pixels right of and 3 below the point gives atan2(3, 3), about 0.785, as y runs down.
float CShooting::AngleToPlayer(float fromX, float fromY) const {
    const int dx = static_cast<int>(player->x + static_cast<float>(player->centreOffsetX) - fromX);
    const int dy = static_cast<int>(player->y + static_cast<float>(player->centreOffsetY) - fromY);
    // A point less than a pixel from the centre on both axes has no useful direction, so the angle
    // is fixed at 0, which is to the right.
    if (dx == 0 && dy == 0) {
        return 0.0f;
    }
    return std::atan2(static_cast<float>(dy), static_cast<float>(dx));
}

CShooting::ScreenPoint CShooting::GetPlayerCentre() const {
    return {player->CentreX(), player->CentreY()};
}

// This is the top-left of the ship's cell; GetPlayerCentre adds the centre offsets.
CShooting::ScreenPoint CShooting::GetPlayerPosition() const {
    return {static_cast<int>(player->x), static_cast<int>(player->y)};
}

int CShooting::PlayerItemLine() const {
    return player->itemLine;
}

bool CShooting::PlayerControllable() const {
    return player->controllable;
}

bool CShooting::PlayerBombing() const {
    return player->bombing;
}

// Dropping the bomb here bypasses the ending in UpdateBomb, so the speed override has to be
// cleared by hand. Only the stage counters go back to 0; bombsUsed and misses keep running across
// stages.
void CShooting::ResetPlayerForStage() {
    bomb.reset();
    // Also when the bomb is over but the background was still brightening:
    // the new stage's background starts bright and would never end the immunity.
    if (player != nullptr) {
        player->bombing = false;
        player->poseRow = CJiki::PoseIdle;
        player->speedDivisorOverride = 0;
    }
    playerState->stageBombs = 0;
    playerState->stageMisses = 0;
    ReturnPlayerControl();
    finalBossFlag = false;
}

// StepPlayer does nothing while playing is 0, and LaunchBomb refuses while hudMarker is set, so
// both must change for full control.
void CShooting::ReturnPlayerControl() {
    playing = 1;
    hudMarker = false;
}
