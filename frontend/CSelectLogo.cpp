/*
 * Alternates between a timed wait and a scroll counted in frames, drawing the strip as two slices
 * that wrap round.
 */
#include "frontend/CSelectLogo.h"

#include "platform/Platform.h"

namespace {
constexpr float kWaitTick = 0.05f;
constexpr int kWaitTicks = 80;
constexpr int kWidth = 640;
constexpr int kHeight = 33;
}  // namespace

void CSelectLogo::Restart() {
    waitCount = 0;
    position = 0;
    waitTimer = 0.0f;
    state = Waiting;
}

void CSelectLogo::Update(float frameDelta) {
    if (state == Waiting) {
        waitTimer += frameDelta;
        // At most one tick counts per call, and any time beyond 0.05 is dropped.
        if (waitTimer >= kWaitTick) {
            waitTimer = 0.0f;
            ++waitCount;
        }
        if (waitCount >= kWaitTicks) {
            waitCount = 0;
            state = Scrolling;
        }
        return;
    }
    ++position;
    if (position >= kWidth) {
        position = 0;
        state = Waiting;
    }
}

void CSelectLogo::Draw(int image) const {
    // At position 100 this slice shows source columns 100 to 639 from x 0, and the second puts
    // columns 0 to 99 at x 540.
    DrawImageRect(0, y, position, 0, kWidth - position, kHeight, image, 1, 0);
    if (position > 0) {
        DrawImageRect(kWidth - position, y, 0, 0, position, kHeight, image, 1, 0);
    }
}
