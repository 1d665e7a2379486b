/*
 * Turns a row of the look table into a live bullet and draws it by that row's style. The
 * constructor settles image, cell and style once, so Draw needs no further lookup. The turned
 * styles rotate the picture by `angle`, so a kind that changes it turns the picture too.
 */
#include "enemy/bullets/CEnemyBullet.h"

#include <cmath>

#include "platform/Platform.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
// Takes the scene as an argument because it runs while the base's arguments are worked out, before
// `owner` is set. For a row with image 10, colour 2 gives entry 12 if the colour picks the image,
// otherwise entry 10.
int ImageOf(const CShooting* owner, const BulletLook& look, int colour) {
    if (look.image < 0) {
        return -1;
    }
    const ImageTable& table = look.playImage ? *owner->images : *owner->bulletImages;
    return table.Get(look.colourPicksImage ? look.image + colour : look.image);
}
}  // namespace

CEnemyBullet::CEnemyBullet(CShooting* sceneOwner, Look look, int colour, int centreX, int centreY,
                           float heading)
    : CJikiShot(sceneOwner, ImageOf(sceneOwner, LookOf(look), colour), LookOf(look).width,
                LookOf(look).height, centreX, centreY, LookOf(look).box),
      angle(heading),
      drawStyle(LookOf(look).draw) {
    // The colour counts once, as a column here or as the image offset above; in the second case
    // the column stays 0.
    if (!LookOf(look).colourPicksImage) {
        frameX = colour;
    }
}

void CEnemyBullet::Draw() {
    switch (drawStyle) {
        case BulletDraw::Cell:
            CJikiShot::Draw();
            break;
        case BulletDraw::Turned:
            DrawTurned(BlendMode::Alpha, angle);
            break;
        case BulletDraw::TurnedAdditive:
            DrawTurned(BlendMode::Add, angle);
            break;
        case BulletDraw::UprightAdditive:
            DrawTurned(BlendMode::Add, 0.0f);
            break;
        case BulletDraw::Own:
        case BulletDraw::Nothing:
            break;
    }
}

bool CEnemyBullet::CheckOutOf(const RemovalBox& box) {
    // Once set, `dead` stays set even if the bullet comes back inside the box.
    if (OutsideBox(box.left, box.top, box.right, box.bottom)) {
        dead = true;
    }
    return dead;
}

void CEnemyBullet::DrawTurned(BlendMode blendMode, float turn) const {
    DrawTurned(blendMode, alpha, turn);
}

void CEnemyBullet::DrawTurned(BlendMode blendMode, int blendParameter, float turn) const {
    SetBlendMode(blendMode, blendParameter);
    DrawImageRotated(static_cast<int>(x), static_cast<int>(y), 1.0, turn, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

float CEnemyBullet::TurnedOn(float value, float step) {
    return angles::WrapTurnRemainder(value + step);
}
