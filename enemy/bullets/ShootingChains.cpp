// Creation of the chain's wandering head and of the links it lays.
#include "enemy/bullets/CEnemyChainCreateShot.h"
#include "enemy/bullets/CEnemyChainShot.h"
#include "play/CShooting.h"

void CShooting::CreateChainLink(int x, int y, int speed, float angle, int /*unused*/) {
    enemyShots.Append(new CEnemyChainShot(this, x, y, speed, angle));
}

void CShooting::CreateChainHead(int x, int y, int speed, float angle, int /*unused*/,
                                int /*unused2*/) {
    enemyShots.Append(new CEnemyChainCreateShot(this, x, y, speed, angle));
}
