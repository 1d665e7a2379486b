// The play scene's bomb: launching it from the key or inside the hit window,
// its update and end, and its follow-up bursts.
#include <algorithm>
#include <iterator>

#include "play/CShooting.h"
#include "play/background/BackgroundState.h"
#include "player/CJiki.h"
#include "player/PlayerState.h"
#include "player/bomb/CBombEffect2.h"
#include "player/bomb/CSpreadBomb.h"

namespace {
// Indexed by ship type; BombDamage falls back to the first entry, 80, for a type outside the
// table.
constexpr int kBombDamage[] = {80, 60, 50, 50};

int BombDamage(int shipType) {
    const bool known = shipType >= 0 && shipType < static_cast<int>(std::size(kBombDamage));
    return kBombDamage[known ? shipType : 0];
}
}  // namespace

// All refusals come before the first change, so a false result means that no bomb was spent and no
// bonus lost. The check for a running bomb keeps it to one at a time.
bool CShooting::LaunchBomb(int divisor) {
    if (player == nullptr || bomb != nullptr || bombs < 1 || hudMarker) {
        return false;
    }
    bomb = std::make_unique<CSpreadBomb>(this, bombImages, player->CentreX(), player->CentreY(),
                                         BombDamage(shipType));
    // This flag makes Invulnerable() true from the launch on. UpdateBomb does not clear it when
    // the bomb ends.
    player->bombing = true;
    player->poseRow = CJiki::PoseBombing;
    // Keeps the divisor that held at launch until UpdateBomb or a stage reset puts it back to 0.
    player->speedDivisorOverride = divisor;
    bombs = std::max(bombs - 1, 0);
    LoseSpellBonus();
    background->dimState = BackgroundState::Darkening;
    ++playerState->bombsUsed;
    return true;
}

// The normal key needs a controllable ship; DeathBomb leaves that check out and calls LaunchBomb
// directly.
void CShooting::UseBomb(int divisor) {
    if (player != nullptr && player->controllable) {
        LaunchBomb(divisor);
    }
}

// Returns 1 when a bomb was launched and 0 when it was refused. Only a launch counts in
// stageBombs, on top of the bombsUsed that LaunchBomb raises.
int CShooting::DeathBomb(int divisor) {
    if (!LaunchBomb(divisor)) {
        return 0;
    }
    ++playerState->stageBombs;
    return 1;
}

void CShooting::UpdateBomb() {
    if (bomb == nullptr) {
        return;
    }
    bomb->Update(FrameDelta());
    if (!bomb->IsFinished()) {
        return;
    }
    // From here on LaunchBomb accepts a new bomb, even while the background is still brightening.
    bomb.reset();
    // The ship stays immune until the background is bright again.
    background->dimState = BackgroundState::Brightening;
    if (player != nullptr) {
        player->speedDivisorOverride = 0;
    }
}

void CShooting::DrawBomb() {
    if (bomb != nullptr) {
        bomb->Draw();
    }
}

// The burst joins the effects and not the bomb, so deleting the bomb does not by itself remove
// bursts already launched.
void CShooting::SpawnBombBurst(int x, int y, float growth, int damage) {
    effects.Append(new CBombEffect2(this, bombImages, x, y, growth, damage));
}
