// What a bullet looks like: sprite, cell, hit box and way of drawing. Kinds
// that differ only in these share one class and take a row of this table.
#pragma once

#include "enemy/HitRect.h"

// The colour argument of the creation operations. The kinds drawn as a sheet
// cell take it as the column and the star kinds add it to their first image;
// both count the colours in this order.
namespace bulletcolour {
enum Colour : int { White, Blue, Red, Green, Yellow, Cyan, Magenta, Orange, Count };
}  // namespace bulletcolour

// The chip images (CreateChipShot) come in an order of their own.
namespace chipcolour {
enum Colour : int { Blue, Red, Green, Orange, Cyan, Magenta, Yellow, Purple, Count };
}  // namespace chipcolour

enum class BulletDraw {
    // Sheet cell (colour column), alpha-blended.
    Cell,
    // The whole image turned to the heading, alpha-blended.
    Turned,
    // The whole image turned to the heading, additive.
    TurnedAdditive,
    // The whole image, unturned, additive.
    UprightAdditive,
    // The kind draws itself.
    Own,
    // Invisible hit objects.
    Nothing,
};

struct BulletLook {
    // Index into the bullet image table; -1 for no image.
    int image;
    int width;
    int height;
    HitRect box;
    // The colour picks an image of its own (added to `image`) instead of a sheet column.
    bool colourPicksImage;
    BulletDraw draw;
    // `image` numbers the play image table (`images`) rather than the bullet table.
    bool playImage = false;
};

enum class Look {
    Small,
    Middle,
    Star,
    BigStar,
    Brake,
    Chip,
    ChipB,
    BlueFall,
    Spear,
    HitObject,
    MoveHitObject,
    // The four spheres of an orbiting ring, one play image per colour 0-3.
    RingSphere,
    NarrowSpiral,
    SplashBall,
    Mine,
    Explosion,
    Chain,
    Ice,
    Sliding,
    Knife,
    Count
};

const BulletLook& LookOf(Look look);
