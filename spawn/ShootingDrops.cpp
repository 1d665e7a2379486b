// What enemies, boss phases and a lost life leave behind.
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "spawn/DropKind.h"

namespace {

// How several items of one kind spread around the point.
struct Scatter {
    // A pointer to the member that makes one item, so a single loop serves every kind of item.
    void (CShooting::*create)(int x, int y);
    int spreadX;
    int spreadY;
    // Added to the random y. With spread 40 and lift -40, power items land 40 to 1 pixels above
    // the point.
    int liftY;
};
constexpr Scatter kPowerScatter = {&CShooting::CreatePowUp, 80, 40, -40};
constexpr Scatter kPointScatter = {&CShooting::CreateScoreUp, 40, 20, 0};
constexpr Scatter kFullPowerScatter = {&CShooting::CreateFullPow, 80, 40, -40};
constexpr int kContinueFullPowers = 5;
// A single item sits centred on the point instead.
constexpr int kSingleOffset = 10;
constexpr int kExtraSpread = 20;
constexpr int kHoardCount = 4;
constexpr int kSevenCount = 7;
constexpr int kPhasePointsAtFullPower = 8;
constexpr int kPhasePower = 4;
constexpr int kPhasePoints = 3;
constexpr int kMissPower = 5;

// Every kind except DropPower scatters as points.
const Scatter& ScatterOf(int kind) {
    return kind == DropPower ? kPowerScatter : kPointScatter;
}

// Each item uses exactly three stage draws, in the order x, y, unused. Changing the number or
// order would shift every later StageRandom result. A count of zero or less makes nothing.
void ScatterAround(CShooting& play, const Scatter& scatter, int px, int py, int n) {
    for (int i = 0; i < n; ++i) {
        const int dx = play.StageRandom() % scatter.spreadX;
        const int dy = play.StageRandom() % scatter.spreadY + scatter.liftY;
        // The third draw of each item is made and thrown away.
        play.StageRandom();
        (play.*scatter.create)(px + dx, py + dy);
    }
}
}  // namespace

void CShooting::ScatterItems(int kind, int px, int py, int n) {
    const Scatter& scatter = ScatterOf(kind);
    // A lone item is placed without any random draw.
    if (n == 1) {
        (this->*scatter.create)(px - kSingleOffset, py - kSingleOffset);
        return;
    }
    ScatterAround(*this, scatter, px, py, n);
}

void CShooting::DropOnContinue(int px, int py) {
    ScatterAround(*this, kFullPowerScatter, px, py, kContinueFullPowers);
}

// The count n matters only for plain power and points; the other kinds have fixed amounts. A kind
// not listed drops nothing.
void CShooting::DropItems(int px, int py, int dropKind, int n) {
    switch (dropKind) {
        case DropPower:
        case DropPoints:
            ScatterItems(dropKind, px, py, n);
            break;
        case DropLargePower:
            CreatePowUp2(px, py);
            break;
        case DropLife:
            CreateLifeRecover(px, py);
            break;
        case DropBomb:
            CreateBombGageUp(px, py);
            break;
        case DropFourPointsAndPower:
        case DropSevenPointsAndPower:
            // Four or seven points are scattered first, then one large power item lands 0 to 19
            // pixels to the right of the point.
            ScatterItems(DropPoints, px, py,
                         dropKind == DropFourPointsAndPower ? kHoardCount : kSevenCount);
            CreatePowUp2(px + StageRandom() % kExtraSpread, py);
            break;
        // Eight scattered items and the bomb item's offset use 8 * 3 + 1 = 25 stage draws.
        case DropHoard:
            ScatterItems(DropPoints, px, py, kHoardCount);
            ScatterItems(DropPower, px, py, kHoardCount);
            CreateBombGageUp(px + StageRandom() % kExtraSpread, py);
            break;
        default:
            break;
    }
}

void CShooting::DropPhaseItems(int px, int py) {
    // Without a player object the power branch is taken. Both branches leave eight items: 8 points
    // at full power, otherwise 4 power, 3 points and 1 large power.
    if (player && player->power >= CJiki::kMaxPower) {
        ScatterItems(DropPoints, px, py, kPhasePointsAtFullPower);
        return;
    }
    ScatterItems(DropPower, px, py, kPhasePower);
    ScatterItems(DropPoints, px, py, kPhasePoints);
    CreatePowUp2(px + StageRandom() % kExtraSpread, py);
}

void CShooting::DropScoreItems(int px, int py, int n) {
    ScatterItems(DropPoints, px, py, n);
}

// The large power item sits exactly on the point, with five small ones scattered around it.
void CShooting::DropOnMiss(int px, int py) {
    ScatterItems(DropPower, px, py, kMissPower);
    CreatePowUp2(px, py);
}
