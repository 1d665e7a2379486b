// The play scene's player-shot creators and the main-shot volleys.
#include <iterator>

#include "play/Angles.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "player/PlayerState.h"
#include "player/shots/CFrontCurveShot.h"
#include "player/shots/CFrontMissileShot.h"
#include "player/shots/CFrontSpinShot.h"
#include "player/shots/CGuidedShot.h"
#include "player/shots/CStraightShot.h"
#include "services/ImageTable.h"

namespace {
constexpr int kCell = 32;
constexpr HitRect kShotBox = {-8, -8, 9, 9};
constexpr HitRect kMiniLaserBox = {-6, -6, 7, 7};
constexpr HitRect kNeedleBox = {-4, -11, 4, 11};
constexpr int kNeedleWidth = 38;
constexpr int kNeedleHeight = 8;

constexpr int kMissileImage = 7;
constexpr int kOptionShotImage = 9;
constexpr int kNeedleImage = 5;
constexpr int kMissileAlpha = 50;
constexpr int kMissileDamage = 60;
constexpr int kWideAlpha = 50;
constexpr int kWideDamage = 50;
constexpr int kGuidedAlpha = 50;
constexpr int kMiniLaserAlpha = 120;
constexpr int kMiniLaserDamage = 15;
constexpr int kCurveAlpha = 50;
constexpr int kCurveDamage = 50;
constexpr int kNeedleAlpha = 80;

// Every main-shot volley.
constexpr int kVolleySpeed = 800;
constexpr int kVolleyAlpha = 80;
constexpr int kFanDamage = 70;
constexpr float kFanInterval = 0.1f;

// The fan ships: image and spread unit; level L fires L + 1 shots spaced one unit apart.
struct FanVolley {
    int image;
    float spread;
};
// The row is the ship type, 0 to 2, and row 0 also serves unknown types. At level 4 the first
// ship's five shots span 4 * 0.1396 = 0.56 radians, about 32 degrees, and the third ship's about
// 12.
constexpr FanVolley kFanVolleys[] = {
    {8, 0.13955556f},
    {6, 0.087222226f},
    {9, 0.052333333f},
};

// The fourth ship: a fast straight stream and, from level 1, weaving side shots.
constexpr int kFixShip = 3;
constexpr int kStreamImage = 10;
constexpr int kStreamDamage = 30;
constexpr float kStreamInterval = 0.04f;
constexpr int kSpinImage = 31;
constexpr int kSpinSpeed = 400;
constexpr int kSpinAlpha = 50;
constexpr int kSpinDamage = 70;
constexpr int kSpinOffsetX = 20;

struct StreamShot {
    int dx;
    int dy;
};
struct FixLevel {
    // Offsets from the ship's centre. Only the first streamCount entries are fired; the rest are
    // zero-filled.
    StreamShot stream[3];
    int streamCount;
    // Seconds between pairs of side shots; 0 for none.
    float spinInterval;
};
// One row per level from 0. Level 1 adds the side shots, level 2 a second stream, level 3 doubles
// the side-shot rate, and level 4 adds a middle shot 8 pixels ahead of the outer two.
constexpr FixLevel kFixLevels[] = {
    {{{0, 0}}, 1, 0.0f},
    {{{0, 0}}, 1, 0.2f},
    {{{-10, 0}, {10, 0}}, 2, 0.2f},
    {{{-10, 0}, {10, 0}}, 2, 0.1f},
    {{{-10, 5}, {10, 5}, {0, -3}}, 3, 0.1f},
};
// FireVolley checks the fan ships against this too, so a new row here also lets their fans grow by
// a shot.
constexpr int kTopLevel = static_cast<int>(std::size(kFixLevels)) - 1;

// Sets the values the shot constructors do not take. It returns the same object, so the caller can
// style a new shot and append it in one expression.
template <class Shot>
Shot& Styled(Shot* shot, int speed, int alpha, int damage) {
    shot->speed = speed;
    shot->alpha = alpha;
    shot->damage = damage;
    return *shot;
}

void FireFanVolley(CShooting& scene, const FanVolley& fan, int level, int cx, int cy,
                   float frameDelta) {
    PlayerState& volley = *scene.playerState;
    volley.mainShotTimer += frameDelta;
    if (volley.mainShotTimer < kFanInterval) {
        return;
    }
    // Restarts from zero rather than keeping the remainder, so a long frame yields one volley and
    // no catch-up.
    volley.mainShotTimer = 0.0f;
    // A volley costs one count however many shots it has. Nothing here tests for zero, so the
    // caller must decide when to stop firing.
    --volley.shotFrames;
    // Centres the fan on straight up. Level 2 gives offsets of -1, 0 and 1 spreads; level 1 gives
    // -0.5 and 0.5, with no shot dead ahead.
    const float half = static_cast<float>(level) / 2.0f;
    for (int i = 0; i <= level; ++i) {
        const float angle = angles::kUp + (static_cast<float>(i) - half) * fan.spread;
        auto* shot = new CStraightShot(&scene, scene.bulletImages->Get(fan.image), kCell, kCell, cx,
                                       cy, kShotBox, angle, shotlook::kFront);
        // Nothing here keeps or frees the pointer after Append; the list holds the shot from then
        // on.
        scene.playerShots.Append(&Styled(shot, kVolleySpeed, kVolleyAlpha, kFanDamage));
    }
}

void FireFixVolley(CShooting& scene, const FixLevel& fix, int cx, int cy, float frameDelta) {
    PlayerState& volley = *scene.playerState;
    volley.mainShotTimer += frameDelta;
    // No early return here, unlike in the fan volley: the side shots below must still be timed on
    // frames when the stream is not due.
    if (volley.mainShotTimer >= kStreamInterval) {
        volley.mainShotTimer = 0.0f;
        --volley.shotFrames;
        for (int i = 0; i < fix.streamCount; ++i) {
            auto* shot = new CStraightShot(&scene, scene.bulletImages->Get(kStreamImage), kCell,
                                           kCell, cx + fix.stream[i].dx, cy + fix.stream[i].dy,
                                           kShotBox, angles::kUp, shotlook::kFrontAdditive);
            scene.playerShots.Append(&Styled(shot, kVolleySpeed, kVolleyAlpha, kStreamDamage));
        }
    }
    // The side shots keep their own time, and do not use up the volley count.
    volley.spinShotTimer += frameDelta;
    // The first test matters at level 0, where the interval is 0 and the second would pass every
    // frame. The timer runs on regardless, so the first pair can come as soon as level 1 is
    // reached.
    if (fix.spinInterval > 0.0f && volley.spinShotTimer >= fix.spinInterval) {
        volley.spinShotTimer = 0.0f;
        // Both shots of a pair start at the same phase, so they weave in step and stay 40 pixels
        // apart.
        for (const int dx : {kSpinOffsetX, -kSpinOffsetX}) {
            auto* shot = new CFrontSpinShot(&scene, scene.bulletImages->Get(kSpinImage), cx + dx,
                                            cy, kShotBox);
            scene.playerShots.Append(&Styled(shot, kSpinSpeed, kSpinAlpha, kSpinDamage));
        }
    }
}
}  // namespace

// speed is only the starting value; the missile's Move raises it by accel per second.
void CShooting::CreateMissileShot(int x, int y, int speed, float angle, int accel, int maxSpeed) {
    auto* shot = new CFrontMissileShot(this, bulletImages->Get(kMissileImage), x, y, kShotBox,
                                       angle, accel, maxSpeed);
    playerShots.Append(&Styled(shot, speed, kMissileAlpha, kMissileDamage));
}

void CShooting::CreateWideShot(int x, int y, int speed, float angle) {
    auto* shot = new CStraightShot(this, bulletImages->Get(kOptionShotImage), kCell, kCell, x, y,
                                   kShotBox, angle, shotlook::kFront);
    playerShots.Append(&Styled(shot, speed, kWideAlpha, kWideDamage));
}

// The target is picked once, as the enemy nearest the firing point. With none, the shot simply
// flies along angle.
void CShooting::CreateGuidedShot(int x, int y, int speed, float angle, int damage) {
    auto* shot = new CGuidedShot(this, bulletImages->Get(kOptionShotImage), x, y, kShotBox, angle,
                                 NearestEnemy(x, y));
    playerShots.Append(&Styled(shot, speed, kGuidedAlpha, damage));
}

void CShooting::CreateMiniLaser(int x, int y, int speed, float angle) {
    auto* shot = new CStraightShot(this, bulletImages->Get(kOptionShotImage), kCell, kCell, x, y,
                                   kMiniLaserBox, angle, shotlook::kMiniLaser);
    // The laser passes through what it hits and can hit it again later.
    shot->persistent = 1;
    playerShots.Append(&Styled(shot, speed, kMiniLaserAlpha, kMiniLaserDamage));
}

void CShooting::CreateCurveShot(int x, int y, int speed, float angle, float curveTime,
                                int curveSign) {
    auto* shot = new CFrontCurveShot(this, bulletImages->Get(kOptionShotImage), x, y, kShotBox,
                                     angle, curveTime, curveSign);
    playerShots.Append(&Styled(shot, speed, kCurveAlpha, kCurveDamage));
}

void CShooting::CreateNeedleShot(int x, int y, int speed, float angle, int damage) {
    // The cell is wide and low because the needle image points right, so its look adds no quarter
    // turn to the heading.
    auto* shot = new CStraightShot(this, bulletImages->Get(kNeedleImage), kNeedleWidth,
                                   kNeedleHeight, x, y, kNeedleBox, angle, shotlook::kNeedle);
    playerShots.Append(&Styled(shot, speed, kNeedleAlpha, damage));
}

void CShooting::FireVolley(int ship, int level, float frameDelta) {
    // Leaving here also keeps the volley timers still. The check guards both tables: kFixLevels is
    // indexed by level, and the fan size grows with it.
    if (level < 0 || level > kTopLevel) {
        return;
    }
    const int cx = player->CentreX();
    const int cy = player->CentreY();
    if (ship == kFixShip) {
        FireFixVolley(*this, kFixLevels[level], cx, cy, frameDelta);
    } else {
        // Any other ship type flies as the first ship.
        const bool fan = ship >= 0 && ship < kFixShip;
        // The index is forced to 0 for a negative or too large ship type, so the table is never
        // read out of range.
        FireFanVolley(*this, kFanVolleys[fan ? ship : 0], level, cx, cy, frameDelta);
    }
}
