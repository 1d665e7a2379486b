// What a bullet looks like: sprite, cell, hit box and way of drawing. Kinds
// that differ only in these share one class and take a row of this table.
#pragma once

#include "enemy/HitRect.h"

enum class BulletDraw {
    // Sheet cell (colour column), alpha-blended.
    Cell,
    // The whole image turned to the heading, alpha-blended.
    Turned,
    // The whole image turned to the heading, additive.
    TurnedAdditive,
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
    Count
};

const BulletLook& LookOf(Look look);
