/*
 * Turns a kind number and a position into a call through a table of function pointers, one table
 * for enemies and one for items. Both entry points check the number's range and then the entry, so
 * an unknown or empty kind quietly creates nothing.
 */
#include "play/CShooting.h"
#include "spawn/SpawnSlots.h"

namespace {
using spawn::SpawnOperation;

// Filled once.
const spawn::SpawnSlots& Slots() {
    static const spawn::SpawnSlots slots = [] {
        // The braces set every slot to null, and a slot that no fill function writes stays null
        // for the test in SpawnEnemy.
        spawn::SpawnSlots filled{};
        spawn::FillRegularKinds(filled);
        spawn::FillEmitterKinds(filled);
        spawn::FillSubBossKinds(filled);
        spawn::FillFormationKinds(filled);
        spawn::FillExtraKinds(filled);
        spawn::FillCreditLines(filled);
        return filled;
    }();
    return slots;
}

constexpr int kItemKinds = 7;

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
    // std::array's operator[] checks no bounds, so the range has to be settled before the lookup.
    if (kind < 0 || kind >= kSpawnKinds) {
        return;
    }
    const SpawnOperation spawn = Slots()[kind];
    if (spawn != nullptr) {
        spawn(*this, x, y);
    }
}

void CShooting::PlaceItem(int kind, int x, int y) {
    if (kind < 0 || kind >= kItemKinds || kItemTable[kind] == nullptr) {
        return;
    }
    kItemTable[kind](*this, x, y);
}
