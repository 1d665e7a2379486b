/*
 * Turns a column number or a letter into a colour; eight of the letters go through the same table
 * as the columns, so an edit there changes both.
 */
#include "tools/datagen/images/Colour.h"

namespace imagegen {

Colour BulletColour(int index) {
    static constexpr Colour kColours[kBulletColourCount] = {
        Colour::Hex(0xE8ECFF), Colour::Hex(0x3E6CFF), Colour::Hex(0xFF3040), Colour::Hex(0x30D050),
        Colour::Hex(0xFFD830), Colour::Hex(0x30E0E8), Colour::Hex(0xF040D8), Colour::Hex(0xFF8A20),
    };
    // The remainder of a negative number is negative in C++, hence the second step: -1 becomes 7,
    // orange, and 9 becomes 1, blue.
    return kColours[((index % kBulletColourCount) + kBulletColourCount) % kBulletColourCount];
}

Colour NamedColour(int letter) {
    switch (letter) {
        case 'w':
            return BulletColour(0);
        case 'b':
            return BulletColour(1);
        case 'r':
            return BulletColour(2);
        case 'g':
            return BulletColour(3);
        case 'y':
            return BulletColour(4);
        case 'c':
            return BulletColour(5);
        case 'm':
            return BulletColour(6);
        case 'o':
            return BulletColour(7);
        case 'p':
            return Colour::Hex(0x9A50FF);
        case 't':
            return Colour::Hex(0x40E0B0);
        // An unknown letter falls back to white and reports no error.
        default:
            return BulletColour(0);
    }
}

}  // namespace imagegen
