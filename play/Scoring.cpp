// Score rules of the play scene: the mode multiplier, rounding to tens,
// extra lives at fixed marks, the graze bonus and the point-item value.
#include <cstdint>

#include "boss/spell/SpellBarState.h"
#include "play/CShooting.h"
#include "play/SaturatedInt.h"
#include "player/CJiki.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kExtendMarkCount = 5;
// Extra-life marks in units of 10,000 points.
constexpr int kExtendMarks[kExtendMarkCount] = {1000, 2000, 3000, 5000, 8000};
constexpr int kExtendUnit = 10000;
constexpr int kExtendLabelRow = 0;
constexpr int kGrazeBase = 100;
constexpr int kGrazeStep = 10;
constexpr int kItemLineValue = 100000;
constexpr int kHeightValueBase = 110000;
constexpr int kHeightValueSlope = 200;
constexpr int kLowestHeightValued = 400;
constexpr int kLowValue = 30000;
constexpr int kDefaultItemLine = 160;
constexpr int kFullStockScore = 100000;
constexpr int kDefaultBombStock = 5;

int SaturatingAdd(int base, std::int64_t n) {
    return SaturatedInt(static_cast<std::int64_t>(base) + n);
}
}  // namespace

// The scaled value is cut, not rounded, to a multiple of ten: 110 at a rate of 1.5 gives 16.5,
// then 16, then 160. The return is the points earned, even when the score itself is held at its
// limit.
int CShooting::AddScore(int n) {
    const double scaled = static_cast<double>(n) * static_cast<double>(scoreRate) * 0.1;
    const std::int64_t points = static_cast<std::int64_t>(scaled) * 10;
    score = SaturatingAdd(score, points);
    stageScore = SaturatingAdd(stageScore, points);
    CheckExtend();
    return SaturatedInt(points);
}

int CShooting::AddScoreRaw(int n) {
    score = SaturatingAdd(score, n);
    stageScore = SaturatingAdd(stageScore, n);
    CheckExtend();
    return n;
}

// At most one mark is granted per call: a jump from below 10,000,000 to 25,000,000 passes two
// marks, and the second waits for the next scoring call.
void CShooting::CheckExtend() {
    if (extendIndex >= kExtendMarkCount || score / kExtendUnit < kExtendMarks[extendIndex]) {
        return;
    }
    ++extendIndex;
    if (player) {
        player->AddLife();
        const ScreenPoint at = GetPlayerPosition();
        SpawnTextLabel(at.x, at.y, kExtendLabelRow);
    }
    PlaySe(se::ExtraLife);
}

void CShooting::AddBombs(int n) {
    const int stock = player ? player->maxBombs : kDefaultBombStock;
    bombs += n;
    if (bombs > stock) {
        // Bombs over the stock become one bonus, however many they are: 1 added to 5 of 5 leaves 5
        // and scores 100,000 before the mode multiplier.
        bombs = stock;
        AddScore(kFullStockScore);
    }
}

void CShooting::GrazeScore() {
    // Integer division drops the last digit of the count: 37 grazes give 30 + 100 = 130.
    AddScore(graze / kGrazeStep * kGrazeStep + kGrazeBase);
}

int CShooting::PointItemValue(int y) const {
    const int itemLine = player ? player->itemLine : kDefaultItemLine;
    if (y <= itemLine) {
        return kItemLineValue;
    }
    if (y <= kLowestHeightValued) {
        // With the line at 160, y = 160 earns 100,000, y = 161 drops to 77,800, and y = 400
        // reaches 30,000, the value for everything lower.
        return kHeightValueBase - kHeightValueSlope * y;
    }
    return kLowValue;
}

void CShooting::LoseSpellBonus() {
    spellBar->capturable = 0;
    spellBar->bonus = 0;
}
