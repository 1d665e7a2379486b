/*
 * Places, draws and retires the moving objects. Fly shifts the centre, and MoveStraight then calls
 * the virtual CheckOut, so a kind's own removal rule applies. Leaving the box only sets `dead`;
 * nothing here clears it or deletes the object.
 */
#include "enemy/CJikiShot.h"

#include <cmath>

#include "platform/Platform.h"

namespace {
constexpr float kRemovalLeft = 20.0f;
constexpr float kRemovalTop = 11.0f;
constexpr float kRemovalRight = 428.0f;
constexpr float kRemovalBottom = 470.0f;
}  // namespace

CJikiShot::CJikiShot(CShooting* sceneOwner, int imageHandle, int cellWidth, int cellHeight,
                     int centreX, int centreY, HitRect box)
    : owner(sceneOwner),
      image(imageHandle),
      width(cellWidth),
      height(cellHeight),
      hitRect(box),
      x(static_cast<float>(centreX)),
      y(static_cast<float>(centreY)) {}

void CJikiShot::Draw() {
    DrawCell(BlendMode::Alpha, alpha, image);
}

void CJikiShot::DrawCell(BlendMode blendMode, int blendParameter, int sheet) const {
    SetBlendMode(blendMode, blendParameter);
    // Half a cell comes off the centre to get the top left corner: a 16 by 16 cell at (100, 50) is
    // drawn from (92, 42).
    DrawImageRect(static_cast<int>(x - static_cast<float>(width / 2)),
                  static_cast<int>(y - static_cast<float>(height / 2)), frameX * width,
                  frameY * height, width, height, sheet, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

bool CJikiShot::CheckOut() {
    // The edges themselves are still inside: a centre at x = 428 stays, one at 428.5 is out.
    if (OutsideBox(kRemovalLeft, kRemovalTop, kRemovalRight, kRemovalBottom)) {
        dead = true;
    }
    return dead;
}

void CJikiShot::MoveStraight(float angle, float frameDelta) {
    Fly(angle, static_cast<float>(speed), frameDelta);
    CheckOut();
}

void CJikiShot::Fly(float heading, float pixelsPerSecond, float frameDelta) {
    const float step = pixelsPerSecond * frameDelta;
    x += std::cos(heading) * step;
    y += std::sin(heading) * step;
}
