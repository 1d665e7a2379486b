#include "play/CShooting.h"

namespace {
using SpawnOperation = void (*)(CShooting& play, int x, int y);

constexpr int kItemKinds = 7;

// Indexed by enemy kind. The enemy kinds join with their classes; until then
// every slot is empty, and an empty slot creates nothing, as an unused kind does.
constexpr SpawnOperation kSpawnTable[CShooting::kSpawnKinds] = {};

template <void (CShooting::*create)(int, int)>
void PlaceWith(CShooting& play, int x, int y) {
    (play.*create)(x, y);
}

// Indexed by item kind: one item with its top-left at (x, y). Kind 3 places nothing.
constexpr SpawnOperation kItemTable[kItemKinds] = {
    PlaceWith<&CShooting::CreatePowUp>,       PlaceWith<&CShooting::CreatePowUp>,
    PlaceWith<&CShooting::CreateLifeRecover>, nullptr,
    PlaceWith<&CShooting::CreateBombGageUp>,  PlaceWith<&CShooting::CreateScoreUp>,
    PlaceWith<&CShooting::CreateScoreUpS>,
};
}  // namespace

void CShooting::SpawnEnemy(int kind, int x, int y) {
    if (kind < 0 || kind >= kSpawnKinds || kSpawnTable[kind] == nullptr) {
        return;
    }
    kSpawnTable[kind](*this, x, y);
}

void CShooting::PlaceItem(int kind, int x, int y) {
    if (kind < 0 || kind >= kItemKinds || kItemTable[kind] == nullptr) {
        return;
    }
    kItemTable[kind](*this, x, y);
}
