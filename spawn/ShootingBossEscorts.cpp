// The escorts bosses bring in: ordinary members of the enemy list that the
// boss never frees; they leave when it clears the field.
#include "boss/extra1/CBossCF1Enemy.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kCF1EscortImage = 30;
}  // namespace

void CShooting::SpawnBossCF1Enemy(int x, int y, int direction, int startState, int index) {
    enemies.Append(new CBossCF1Enemy(this, images->Get(kCF1EscortImage), x, y, direction,
                                     startState, index));
}
