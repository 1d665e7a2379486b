// Rectangles placed in the play field and the limits inside which the
// collision steps consider an object at all.
#pragma once

#include "enemy/HitRect.h"

namespace collision {

struct Box {
    float left;
    float top;
    float right;
    float bottom;
};

inline Box Placed(const HitRect& rect, float x, float y) {
    return {static_cast<float>(rect.left) + x, static_cast<float>(rect.top) + y,
            static_cast<float>(rect.right) + x, static_cast<float>(rect.bottom) + y};
}

// Every edge cut to a whole pixel, as the bullet-against-player test wants. Only for boxes in
// the field, whose edges fit an int.
inline Box Truncated(const Box& box) {
    const auto cut = [](float edge) { return static_cast<float>(static_cast<int>(edge)); };
    return {cut(box.left), cut(box.top), cut(box.right), cut(box.bottom)};
}

inline Box Grown(Box box, float n) {
    box.left -= n;
    box.top -= n;
    box.right += n;
    box.bottom += n;
    return box;
}

// Touching edges do not overlap.
inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The play field as collision sees it.
constexpr int kCollisionFieldLeft = 70;
constexpr int kCollisionFieldTop = 61;
constexpr int kCollisionFieldRight = 378;
constexpr int kCollisionFieldBottom = 420;

// The field widened by `marginX`, `marginY` to the left and top, and by `extraRight` to the right.
inline bool InField(float x, float y, int marginX, int marginY, int extraRight = 0) {
    return x >= static_cast<float>(kCollisionFieldLeft - marginX) &&
           x <= static_cast<float>(kCollisionFieldRight + extraRight) &&
           y >= static_cast<float>(kCollisionFieldTop - marginY) &&
           y <= static_cast<float>(kCollisionFieldBottom);
}

}  // namespace collision
