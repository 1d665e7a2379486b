// What the four ships differ in by number alone, and the fitting of their
// two option units.
#pragma once

#include <memory>

#include "player/CJiki.h"

struct ShipSpec {
    int shipType;
    int baseSpeed;
    int deathBombWindow;
    int maxBombs;
    int leftOptionOffsetX;
};

namespace shipspec {
constexpr int kRightOptionOffsetX = 60;
constexpr int kOptionOffsetY = 32;
constexpr int kRightSide = 1;
constexpr int kLeftSide = -1;

constexpr ShipSpec kWide = {0, 260, 4, 5, 4};
constexpr ShipSpec kNormal = {1, 240, 5, 5, 4};
constexpr ShipSpec kExtra = {2, 220, 4, 5, 4};
constexpr ShipSpec kFix = {3, 220, 4, 6, 7};

// Sets the ship's numbers and, when it is built as its own type, its two options of class Option.
template <class Option>
void FitShip(CJiki& ship, const ShipSpec& spec, int optionImage) {
    ship.baseSpeed = spec.baseSpeed;
    ship.speed = spec.baseSpeed;
    ship.deathBombWindow = spec.deathBombWindow;
    ship.maxBombs = spec.maxBombs;
    if (ship.shipType != spec.shipType) {
        return;
    }
    ship.rightOption = std::make_unique<Option>(ship.owner, optionImage, kRightOptionOffsetX,
                                                kOptionOffsetY, kRightSide);
    ship.leftOption = std::make_unique<Option>(ship.owner, optionImage, spec.leftOptionOffsetX,
                                               kOptionOffsetY, kLeftSide);
}
}  // namespace shipspec
