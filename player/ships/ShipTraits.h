// What the four ships differ in by number alone, and the fitting of their
// two option units.
#pragma once

#include <memory>

#include "player/CJiki.h"

struct ShipTraits {
    int shipType;
    int baseSpeed;
    int deathBombWindow;
    int maxBombs;
    int leftOptionOffsetX;
};

namespace shiptraits {
constexpr int kRightOptionOffsetX = 60;
constexpr int kOptionOffsetY = 32;
constexpr int kRightSide = 1;
constexpr int kLeftSide = -1;

constexpr ShipTraits kWide = {0, 260, 4, 5, 4};
constexpr ShipTraits kNormal = {1, 240, 5, 5, 4};
constexpr ShipTraits kExtra = {2, 220, 4, 5, 4};
constexpr ShipTraits kFix = {3, 220, 4, 6, 7};

// Sets the ship's numbers and, when it is built as its own type, its two options of class Option.
template <class Option>
void FitShip(CJiki& ship, const ShipTraits& traits, int optionImage) {
    ship.baseSpeed = traits.baseSpeed;
    ship.speed = traits.baseSpeed;
    ship.deathBombWindow = traits.deathBombWindow;
    ship.maxBombs = traits.maxBombs;
    if (ship.shipType != traits.shipType) {
        return;
    }
    ship.rightOption = std::make_unique<Option>(ship.owner, optionImage, kRightOptionOffsetX,
                                                kOptionOffsetY, kRightSide);
    ship.leftOption = std::make_unique<Option>(ship.owner, optionImage, traits.leftOptionOffsetX,
                                               kOptionOffsetY, kLeftSide);
}
}  // namespace shiptraits
