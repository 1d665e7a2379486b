/*
 * Counts a card's meetings and captures, raising the total and the ship's slot together.
 */
#include "save/CSpellData.h"

#include <algorithm>

namespace {
void Raise(int& count, int by) {
    // Each count stops at 999 separately, so the slots can add up to more than the total.
    count = std::min(count + by, CSpellData::kCountCap);
}
}  // namespace

void CSpellData::CountMet(int ship) {
    Raise(metTotal, 1);
    Raise(metByShip[static_cast<std::size_t>(ShipSlot(ship))], 1);
}

void CSpellData::CountEnd(int ship, bool captured) {
    const int by = captured ? 1 : 0;
    Raise(capturedTotal, by);
    Raise(capturedByShip[static_cast<std::size_t>(ShipSlot(ship))], by);
}
