#include "enemy/bullets/BulletLook.h"

namespace {
// In the order of Look; images are numbers of the bullet image table.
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
};
static_assert(sizeof(kLooks) / sizeof(kLooks[0]) == static_cast<int>(Look::Count));
}  // namespace

const BulletLook& LookOf(Look look) {
    return kLooks[static_cast<int>(look)];
}
