// The record of one spell card: its texts and how often it was met and
// captured, in all and by each player ship. The play scene keeps one per
// card in card order.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "play/ObjectList.h"

class CSpellData : public ListLinks<CSpellData> {
  public:
    static constexpr int kShips = 4;
    static constexpr int kCountCap = 999;

    CSpellData(int cardIndex, std::string cardName) : index(cardIndex), name(std::move(cardName)) {}

    // A declaration of the card by ship `ship` (outside 0..3 counts as ship 0).
    void CountMet(int ship);
    // The card's end: one more capture for ship `ship` when `captured`.
    void CountEnd(int ship, bool captured);
    // The per-ship slot of `ship`; ships outside 0..3 use slot 0.
    static int ShipSlot(int ship) { return ship >= 0 && ship < kShips ? ship : 0; }

    int index;
    int metTotal = 0;
    std::array<int, kShips> metByShip{};
    int capturedTotal = 0;
    std::array<int, kShips> capturedByShip{};
    std::string name;
    std::string text2;
    std::string text3;
    std::string text4;
};
