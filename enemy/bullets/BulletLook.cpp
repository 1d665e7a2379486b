/*
 * Keeps one constant row per kind of bullet and hands it out by using the enumerator as an index.
 * Look::Chip has the value 5, so it gets the sixth row: image 33, a 17 by 13 cell, turned to its
 * heading.
 */
#include "enemy/bullets/BulletLook.h"

namespace {
// In the order of Look; images are numbers of the bullet image table unless marked play.
constexpr BulletLook kLooks[] = {
    {0, 10, 10, {-3, -3, 3, 3}, false, BulletDraw::Cell},
    {3, 16, 16, {-5, -5, 5, 5}, false, BulletDraw::Cell},
    {14, 20, 20, {-5, -5, 5, 5}, true, BulletDraw::Own},
    {28, 64, 64, {-12, -12, 12, 12}, true, BulletDraw::Own},
    {24, 16, 16, {-4, -4, 4, 4}, false, BulletDraw::TurnedAdditive},
    {33, 17, 13, {-3, -3, 3, 3}, true, BulletDraw::Turned},
    {43, 17, 13, {-3, -3, 3, 3}, true, BulletDraw::Turned},
    {24, 32, 32, {-4, -4, 4, 4}, false, BulletDraw::TurnedAdditive},
    {42, 31, 127, {-4, -4, 4, 4}, false, BulletDraw::Own},
    {-1, 0, 0, {0, 0, 10, 10}, false, BulletDraw::Nothing},
    {-1, 0, 0, {-2, -2, 2, 2}, false, BulletDraw::Nothing},
    {20, 45, 45, {-17, -17, 17, 17}, true, BulletDraw::Cell, true},
    {25, 32, 32, {-5, -5, 5, 5}, false, BulletDraw::UprightAdditive},
    {22, 45, 45, {-12, -12, 12, 12}, false, BulletDraw::UprightAdditive},
    {22, 48, 48, {-3, -3, 3, 3}, false, BulletDraw::Own},
    {47, 64, 64, {-35, -35, 35, 35}, false, BulletDraw::Own},
    {48, 31, 23, {-5, -5, 5, 5}, false, BulletDraw::Turned},
    {32, 17, 13, {-2, -2, 2, 2}, false, BulletDraw::Turned},
    {4, 16, 16, {-5, -5, 5, 5}, false, BulletDraw::Own},
    {43, 23, 11, {-3, -3, 3, 3}, true, BulletDraw::Own},
};
// Catches a missing or extra row but not two swapped ones, so a new enumerator needs its row at
// the same position.
static_assert(sizeof(kLooks) / sizeof(kLooks[0]) == static_cast<int>(Look::Count));
}  // namespace

const BulletLook& LookOf(Look look) {
    // There is no range check, so Look::Count must not be passed. The reference stays valid for
    // the whole run.
    return kLooks[static_cast<int>(look)];
}
