/*
 * One timer drives two phases. While the mode is a firing kind the timer counts the wait; then
 * Fire runs once, the mode becomes Bursting and the same timer paces the burst's cells until the
 * mine is dead. Draw follows the mode too, switching from the turned mine to the burst sheet.
 */
#include "enemy/bullets/CEnemyStopShot.h"

#include "platform/Platform.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kBurstImage = 23;
constexpr int kAlpha = 200;
// Sixteen cells at this pace take at least 0.32 s. The timer restarts from zero and one cell
// passes a frame at most, so slow frames lengthen the burst.
constexpr float kBurstCellTime = 0.02f;
// The burst sheet is 4 x 4 cells of the mine's size.
constexpr int kBurstColumns = 4;
constexpr int kBurstRows = 4;
constexpr int kScatterDegrees = 180;
}  // namespace

CEnemyStopShot::CEnemyStopShot(CShooting* sceneOwner, int centreX, int centreY, int pixelsPerSecond,
                               int step, float heading, float wait, int firstMode, int bulletColour)
    // The sheet column is the burst's, so the colour goes to the volley only.
    : CEnemyBullet(sceneOwner, Look::Mine, 0, centreX, centreY, heading),
      volleys(sceneOwner->gameMode),
      burstImage(sceneOwner->bulletImages->Get(kBurstImage)),
      waitTime(wait),
      mode(firstMode),
      speedStep(step),
      colour(bulletColour) {
    speed = pixelsPerSecond;
    alpha = kAlpha;
    persistent = 1;
}

void CEnemyStopShot::Move(float frameDelta) {
    timer += frameDelta;
    if (mode == Bursting) {
        if (timer >= kBurstCellTime) {
            timer = 0.0f;
            AdvanceBurst();
        }
    } else if (timer >= waitTime) {
        timer = 0.0f;
        // Fire must come before the mode changes, because it picks the volley by the mode;
        // overwriting the mode afterwards is what keeps it to one volley.
        Fire();
        mode = Bursting;
    }
    CheckOut();
}

void CEnemyStopShot::Fire() {
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    const auto scattered = [this] {
        return static_cast<float>(owner->Random() % kScatterDegrees) * angles::kDegree;
    };
    switch (mode) {
        case Aimed:
            angle = owner->AngleToPlayer(static_cast<float>(ix), static_cast<float>(iy));
            // The bound is inclusive, so there are volleys + 1 bullets on one heading. With
            // volleys 2, speed 200 and step 30 they fly at 200, 170 and 140.
            for (int i = 0; i <= volleys; ++i) {
                owner->CreateEnemyShot(ix, iy, speed - i * speedStep, angle, colour);
            }
            break;
        case Scattered:
            for (int i = 0; i <= volleys; ++i) {
                // Drawn anew for each bullet, so the volley spreads in direction as well as speed.
                angle = scattered();
                owner->CreateEnemyShot(ix, iy, speed - i * speedStep, angle, colour);
            }
            break;
        default:
            angle = scattered();
            owner->CreateEnemyShot(ix, iy, speed, angle, colour);
            break;
    }
}

void CEnemyStopShot::AdvanceBurst() {
    // Walks along a row, then down to the next. From column 3 of row 3 the step leads to row 4,
    // which does not exist, and the mine dies.
    if (++frameX < kBurstColumns) {
        return;
    }
    frameX = 0;
    if (++frameY >= kBurstRows) {
        dead = true;
    }
}

void CEnemyStopShot::Draw() {
    if (mode != Bursting) {
        DrawTurned(BlendMode::Add, angle);
        return;
    }
    DrawCell(BlendMode::Add, alpha, burstImage);
}
