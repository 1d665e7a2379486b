// What an enemy leaves when destroyed (CShooting::DropItems), by number.
#pragma once

enum DropKind : int {
    DropNothing = 0,
    DropPower = 1,
    DropPoints = 2,
    DropLargePower = 3,
    DropLife = 4,
    DropBomb = 5,
    DropFourPointsAndPower = 6,
    DropSevenPointsAndPower = 7,
    DropHoard = 8,
};
