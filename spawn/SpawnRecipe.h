// The common construction recipe of the enemy kinds, as data: where a row's
// enemies go, their sprite, their numbers, their fire timer, and a small
// function for the settings of the row's own class. SpawnKind<row> turns a
// row into the spawn operation of its kind.
#pragma once

#include <array>
#include <new>
#include <type_traits>

#include "enemy/CEnemy.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace spawn {

// Headings the rows give, in radians (0 right, pi/2 down).
constexpr float kRight = 0.0f;
constexpr float kDownRight = angles::kQuarterPi;
constexpr float kDown = angles::kDown;
// Slightly less than straight down, as the game always had it.
constexpr float kNearlyDown = 1.570645f;
constexpr float kDownLeft = 2.3561945f;
constexpr float kLeft = angles::kPi;
constexpr float kUp = angles::kUp;

// The drop column "seq": the enemy takes the next entry of the drop sequence.
constexpr int kDropFromSequence = -1;
// "seq" in the first game mode, a large power item in the others.
constexpr int kDropFromSequenceInFirstMode = -2;
// The magic circle under the large enemies and the sub-bosses.
constexpr int kMagicCircleImage = 58;
constexpr HitRect kStandardBody{11, 11, 21, 21};

// The image of a sprite that is the stage's second sheet instead of one of `images`.
constexpr int kSecondStageSheet = -1;

// A sprite of `images`: cell size, sheet row and the box that hurts the player.
struct Sprite {
    int image;
    // The cell's width, and its height unless `cellHeight` is set.
    int cell;
    int row;
    HitRect body = kStandardBody;
    int cellHeight = 0;

    int Height() const { return cellHeight > 0 ? cellHeight : cell; }
};

struct Stats {
    int life;
    int speed;
    int score;
    int drop;
    int explosion = 1;
};

// One coordinate of a spot: the command's value (plus `offset`) or the
// absolute `offset`, then plus R(spread) when `spread` is set.
struct Axis {
    bool fromCommand = true;
    int offset = 0;
    int spread = 0;
};
constexpr Axis kCommand{};
constexpr Axis Jittered(int spread) {
    return {true, 0, spread};
}
constexpr Axis At(int value, int spread = 0) {
    return {false, value, spread};
}

struct Spot {
    Axis x = kCommand;
    Axis y = kCommand;
};

// Where a row's enemies go, in creation order: every spot, `repeat` times,
// each time `stepX` further right.
struct Formation {
    static constexpr int kMaxSpots = 8;
    std::array<Spot, kMaxSpots> spots{};
    int spotCount = 1;
    int repeat = 1;
    int stepX = 0;

    int Count() const { return spotCount * repeat; }
};
constexpr Formation Single(Axis x = kCommand, Axis y = kCommand) {
    Formation formation;
    formation.spots[0] = {x, y};
    return formation;
}
// `count` enemies from x, `stepX` apart.
constexpr Formation Line(Axis x, int count, int stepX) {
    Formation formation = Single(x);
    formation.repeat = count;
    formation.stepX = stepX;
    return formation;
}
constexpr Formation Spots(std::initializer_list<Spot> spots) {
    Formation formation;
    formation.spotCount = 0;
    for (const Spot& spot : spots) {
        formation.spots[formation.spotCount++] = spot;
    }
    return formation;
}

// The fire timer a row sets: base + step * R(spread) into timerA or timerB.
// Without one the recipe zeroes timerA; some rows keep the random start.
struct FireTimer {
    enum Which { ZeroA, TimerA, TimerB, KeepRandom };
    Which which = ZeroA;
    float base = 0.0f;
    float step = 0.0f;
    int spread = 0;
};
constexpr FireTimer TimerA(float base, float step, int spread) {
    return {FireTimer::TimerA, base, step, spread};
}
constexpr FireTimer TimerB(float base, float step, int spread) {
    return {FireTimer::TimerB, base, step, spread};
}
constexpr FireTimer kKeepRandomTimers{FireTimer::KeepRandom};

struct Recipe {
    Formation formation;
    Sprite sprite;
    Stats stats;
    FireTimer timer{};
    // Most kinds scale their volleys by the game mode; some are fixed at row 0.
    bool modeRow = true;
};

// What a row's settings may look at, for the enemy being made.
struct SpawnContext {
    CShooting& play;
    // Its top-left.
    int x;
    int y;
    // Its place in the row's creation order.
    int index;
    // The difficulty step of the game mode: (gameMode + 1) / 2.
    int level;

    // A mode formula: `base` plus `perLevel` for each difficulty step.
    float ByLevel(float base, float perLevel) const {
        return base + perLevel * static_cast<float>(level);
    }
    // From (x + 16, y + 16) to the player.
    float Aim() const;
    // +1 or -1: toward the player's side of the field.
    int SideTowardPlayer() const;
};

template <class EnemyClass>
struct KindRow {
    using Kind = EnemyClass;
    Recipe recipe;
    void (*settings)(EnemyClass& enemy, const SpawnContext& context);
};

struct Position {
    int x;
    int y;
};

// The difficulty step of the play's game mode.
int Level(const CShooting& play);
// Spot `index` of the formation for a command at (x, y), drawing its random parts.
Position Place(CShooting& play, const Formation& formation, int index, int x, int y);
// The drop kind of a stats row: the drop sequence's next entry for "seq".
int DropOf(CShooting& play, int drop);
// The image handle of a sprite.
int SheetOf(const CShooting& play, const Sprite& sprite);
// Life, speed, score, explosion and sheet row.
void ApplyStats(CEnemy& enemy, const Stats& stats, int row);

// The timer drawn for a row, before the enemy is built; applied after.
float DrawTimer(CShooting& play, const FireTimer& timer);
void ApplyTimer(CEnemy& enemy, const FireTimer& timer, float value);

// A `Kind` with the ordinary shot margin; null when it cannot be allocated.
template <class Kind>
Kind* Create(CShooting& play, int image, int width, int height, Position at, HitRect body,
             int dropKind, int patternRow) {
    return new (std::nothrow) Kind(&play, image, width, height, at.x, at.y, body,
                                   CEnemy::kEnemyShotMargin, dropKind, patternRow);
}

// The spawn operation of one row: every enemy of its formation in creation
// order, each drawing its placement, then its timer, then its drop.
template <const auto& row>
void SpawnKind(CShooting& play, int x, int y) {
    using Kind = typename std::remove_cvref_t<decltype(row)>::Kind;
    const Recipe& recipe = row.recipe;
    const int level = Level(play);
    for (int i = 0; i < recipe.formation.Count(); ++i) {
        const Position at = Place(play, recipe.formation, i, x, y);
        const float timer = DrawTimer(play, recipe.timer);
        const Sprite& sprite = recipe.sprite;
        Kind* enemy =
            Create<Kind>(play, SheetOf(play, sprite), sprite.cell, sprite.Height(), at, sprite.body,
                         DropOf(play, recipe.stats.drop), recipe.modeRow ? play.gameMode : 0);
        if (enemy == nullptr) {
            continue;
        }
        ApplyStats(*enemy, recipe.stats, sprite.row);
        ApplyTimer(*enemy, recipe.timer, timer);
        row.settings(*enemy, SpawnContext{play, at.x, at.y, i, level});
        play.enemies.Append(enemy);
    }
}

}  // namespace spawn
