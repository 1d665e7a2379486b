/*
 * Flies a shot along its angle and draws it as its ShotLook says. Steering kinds override Move and
 * change angle, and the inherited Draw turns the sprite to match where the look asks for it.
 */
#include "player/shots/CStraightShot.h"

#include "platform/Platform.h"

// Only a pointer to the look is kept, so it must outlive the shot, as the shotlook constants do.
CStraightShot::CStraightShot(CShooting* scene, int imageHandle, int cellWidth, int cellHeight,
                             int centreX, int centreY, HitRect box, float heading,
                             const ShotLook& shotLook)
    : CJikiShot(scene, imageHandle, cellWidth, cellHeight, centreX, centreY, box),
      angle(heading),
      look(&shotLook) {}

void CStraightShot::Move(float frameDelta) {
    MoveStraight(angle, frameDelta);
}

void CStraightShot::Draw() {
    const double turn = look->turnsWithHeading ? angle + look->headingOffset : 0.0;
    SetBlendMode(look->blendMode, alpha);
    if (look->aboutPivot) {
        DrawImageRotatedPivot(static_cast<int>(x), static_cast<int>(y), width / 2, height / 2,
                              look->scale, turn, image, 1, 0);
    } else {
        DrawImageRotated(static_cast<int>(x), static_cast<int>(y), look->scale, turn, image, 1, 0);
    }
    SetBlendMode(BlendMode::None, 100);
}
