/*
 * Runs a small state machine in `counter`: fade in, hold, fade out, finished. Update changes
 * `alpha` and `slide` in whole steps during the fades, and Draw places each piece from its own
 * offset plus its share of `slide`.
 */
#include "effect/titles/CStageTitleEffect.h"

#include "platform/Platform.h"

namespace {
// Each fade takes 32 frames: 31 steps reach 248, and the next passes 255 and is clamped.
constexpr int kAlphaStep = 8;
constexpr int kOpaque = 255;
constexpr float kHoldSeconds = 1.0f;

struct Piece {
    int offsetX;
    int offsetY;
    // How the piece moves with `slide`: -1, 0 or +1 on each axis.
    int slideX;
    int slideY;
    int srcX;
    int srcY;
    int width;
    int height;
};
constexpr Piece kPieces[] = {
    {0, 32, 0, -1, 0, 15, 34, 223},
    {5, 220, 1, 0, 0, 0, 58, 15},
    {15, -16, 0, 1, 34, 15, 24, 223},
};
}  // namespace

// The cell size is 0 because Draw uses the sizes in the piece table instead.
CStageTitleEffect::CStageTitleEffect(CShooting* sceneOwner, int imageHandle, float left, float top)
    : CEffect(sceneOwner, imageHandle, 0, 0, left, top) {
    alpha = 0;
}

// The fades step per frame, not per second, so the title looks the same at any frame rate.
void CStageTitleEffect::Update(float frameDelta) {
    switch (counter) {
        case FadingIn:
            ++slide;
            alpha += kAlphaStep;
            if (alpha >= kOpaque) {
                alpha = kOpaque;
                counter = Holding;
                // Cleared so that the hold is timed from its own start.
                timer = 0.0f;
            }
            break;
        case Holding:
            if (TimerPassed(frameDelta, kHoldSeconds)) {
                counter = FadingOut;
            }
            break;
        case FadingOut:
            // Continues from where the hold left it, so the pieces go on moving apart: 32 px after
            // the first fade, 64 px at the end.
            ++slide;
            alpha -= kAlphaStep;
            if (alpha <= 0) {
                alpha = 0;
                counter = Finished;
                alive = 0;
            }
            break;
        default:
            break;
    }
}

void CStageTitleEffect::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    // At slide 10 the first piece sits 22 px below y and the third 6 px above it.
    for (const Piece& piece : kPieces) {
        DrawImageRect(
            static_cast<int>(x + static_cast<float>(piece.offsetX + piece.slideX * slide)),
            static_cast<int>(y + static_cast<float>(piece.offsetY + piece.slideY * slide)),
            piece.srcX, piece.srcY, piece.width, piece.height, image, 1, 0);
    }
    SetBlendMode(BlendMode::None, 100);
}
