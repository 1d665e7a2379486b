// Straight (not premultiplied) RGBA colours in 0..1 and the game's palette.
#pragma once

#include <algorithm>
#include <cstdint>

namespace imagegen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Colour Hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
    }
    constexpr Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // t = 0 gives this colour, t = 1 gives other.
    constexpr Colour Mix(const Colour& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
                a + (other.a - a) * t};
    }
    constexpr Colour Lighter(double t) const { return Mix(Colour{1, 1, 1, a}, t); }
    constexpr Colour Darker(double t) const { return Mix(Colour{0, 0, 0, a}, t); }
    constexpr double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

// The shared palette every screen draws from (see docs/design.md).
namespace palette {
inline constexpr Colour kNightIndigo = Colour::Hex(0x1B1F3B);
inline constexpr Colour kDeepInk = Colour::Hex(0x120E1A);
inline constexpr Colour kSnow = Colour::Hex(0xF4F7FF);
inline constexpr Colour kMaple = Colour::Hex(0xD8432E);
inline constexpr Colour kAmber = Colour::Hex(0xF0A030);
inline constexpr Colour kLeaf = Colour::Hex(0x5FAE4A);
inline constexpr Colour kMist = Colour::Hex(0x8FC4BC);
inline constexpr Colour kViolet = Colour::Hex(0x8A5CC7);
inline constexpr Colour kIce = Colour::Hex(0x7FC8FF);
inline constexpr Colour kGold = Colour::Hex(0xE8C25A);
inline constexpr Colour kPaper = Colour::Hex(0xEFE4CC);
inline constexpr Colour kSkin = Colour::Hex(0xFCE3D2);
inline constexpr Colour kOutline = Colour::Hex(0x2A2230);
}  // namespace palette

// The eight bullet colours, in the column order of every bullet sheet and
// of the per-colour star files: white, blue, red, green, yellow, cyan,
// magenta, orange.
inline constexpr int kBulletColourCount = 8;
Colour BulletColour(int index);
// The colours the file names spell with one letter: w white, b blue, r red,
// g green, y yellow, c cyan, m magenta, o orange, p purple, t teal.
Colour NamedColour(int letter);

}  // namespace imagegen
