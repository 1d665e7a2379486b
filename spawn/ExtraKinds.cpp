// Enemy kinds 75-109: the enemies of the extra modes' scripts and the
// sprite variants of the regular kinds.
#include "enemy/kinds/CEnemy1.h"
#include "enemy/kinds/CEnemy10.h"
#include "enemy/kinds/CEnemy11.h"
#include "enemy/kinds/CEnemy17.h"
#include "enemy/kinds/CEnemy3.h"
#include "enemy/kinds/CEnemy5.h"
#include "enemy/kinds/CEnemyEX1.h"
#include "enemy/kinds/CEnemyEX2.h"
#include "enemy/kinds/CEnemyEX3.h"
#include "enemy/kinds/CEnemyEX4.h"
#include "enemy/kinds/CEnemyEX5.h"
#include "enemy/kinds/CEnemyEX6.h"
#include "enemy/kinds/CEnemyEX7.h"
#include "enemy/kinds/CEnemyEX8.h"
#include "enemy/kinds/CEnemyEX9.h"
#include "enemy/kinds/CEnemyYukkuri4.h"
#include "services/ImageTable.h"
#include "spawn/FormationKinds.h"
#include "spawn/RegularKinds.h"
#include "spawn/SpawnSlots.h"

namespace spawn {
namespace {
// Describes enemy kinds as constant rows and puts a spawner for each into slots 75 to 109. A row
// joins a recipe (formation, sprite, stats, timers) to a settings function that fills in the
// fields particular to its enemy class. Mirrored kinds share one recipe, and the second of the
// pair runs the first one's settings before changing a sign. The rows are template arguments of
// SpawnKind, so what varies between spawns, such as an aim or a place in a pair, has to come
// through the SpawnContext.
constexpr int kSeq = kDropFromSequence;
constexpr int kYukkuriSheet = 33;
constexpr int kYukkuriCell = 48;
// Names the false that ends a recipe, so that the rows below do not close with a bare literal.
constexpr bool kFixedRow = false;
// Used by kinds 81 to 83; kind 82 gets it by way of kind 81's settings.
constexpr int kLargeDropCount = 8;

// Fixes the sheet and the cell size, so the kinds that share this sheet differ in their sprite
// only by row.
constexpr Sprite Yukkuri(int row) {
    return {kYukkuriSheet, kYukkuriCell, row};
}

// The sheet row picks the volley: row 1 five ways, row 0 seven.
constexpr auto kRingDrop = [](CEnemyEX1& e, const SpawnContext&) { e.phase = CEnemyEX1::Entering; };
// The empty braces leave the timers at their defaults. They cannot be dropped, because kFixedRow
// comes after them in the recipe.
constexpr KindRow<CEnemyEX1> kKind75 = {{Single(), {24, 32, 1}, {400, 160, 2000, 3}, {}, kFixedRow},
                                        kRingDrop};
constexpr KindRow<CEnemyEX1> kKind76 = {{Single(), {24, 32, 0}, {400, 160, 2000, 3}, {}, kFixedRow},
                                        kRingDrop};

// Shared by kinds 77 and 78, so a change to the life, speed or timers here reaches both.
constexpr Recipe kStarLoopRecipe = {
    Single(), {28, 32, 0}, {200, 250, 3000, kSeq, 2}, TimerA(0.5f, 0.1f, 6)};
constexpr KindRow<CEnemyEX2> kKind77 = {kStarLoopRecipe, [](CEnemyEX2& e, const SpawnContext&) {
                                            e.shotInterval = 0.8f;
                                            // This pair sets off downward, where the similar pair
                                            // 86 and 87 sets off upward.
                                            e.moveAngle = kDown;
                                            e.turnRate = 4;
                                            e.side = 1;
                                            e.straightTime = 0.8f;
                                            e.fan = 0;
                                        }};
constexpr KindRow<CEnemyEX2> kKind78 = {kStarLoopRecipe, [](CEnemyEX2& e, const SpawnContext& c) {
                                            // Kind 77's settings must run first: they set side to
                                            // 1, and the next line then turns it round. In the
                                            // other order both kinds would have the same side.
                                            kKind77.settings(e, c);
                                            e.side = -1;
                                        }};

// The sprite carries a body of its own, a 10 px square from 21 to 31, instead of the default that
// the other sprites here use.
constexpr Recipe kSwingRecipe = {Single(),
                                 {24, 32, 2, {21, 21, 31, 31}},
                                 {200, 120, 3000, kSeq},
                                 TimerA(1.0f, 0.1f, 3),
                                 kFixedRow};
constexpr KindRow<CEnemyEX3> kKind79 = {kSwingRecipe, [](CEnemyEX3& e, const SpawnContext&) {
                                            e.shotLimit = 3;
                                            // The sign of driftX is the one difference between
                                            // kinds 79 and 80.
                                            e.driftX = -1;
                                            e.turnRate = 0.5f;
                                            e.moveAngle = kDown;
                                            e.shotInterval = 1.2f;
                                        }};
constexpr KindRow<CEnemyEX3> kKind80 = {kSwingRecipe, [](CEnemyEX3& e, const SpawnContext& c) {
                                            // Takes over the shot limit, interval and angles of
                                            // kind 79; only the drift set after this call differs.
                                            kKind79.settings(e, c);
                                            e.driftX = 1;
                                        }};

// Drop 6 is DropFourPointsAndPower. The settings add a dropCount, which the stats have no place
// for.
constexpr Recipe kPinwheelRecipe = {
    Single(), {34, 50, 0}, {2000, 160, 8000, 6}, kKeepRandomTimers, kFixedRow};
constexpr KindRow<CEnemyEX4> kKind81 = {kPinwheelRecipe, [](CEnemyEX4& e, const SpawnContext&) {
                                            e.dropCount = kLargeDropCount;
                                            e.phase = CEnemyEX4::Entering;
                                            e.side = 1;
                                        }};
constexpr KindRow<CEnemyEX4> kKind82 = {kPinwheelRecipe, [](CEnemyEX4& e, const SpawnContext& c) {
                                            // Brings the drop count and the entering phase along
                                            // with the side, so that only the side has to be
                                            // replaced.
                                            kKind81.settings(e, c);
                                            e.side = -1;
                                        }};
// A tougher relative of kinds 81 and 82: 15000 life against 2000, row 1 of the same sheet, and
// drop 7, DropSevenPointsAndPower.
constexpr KindRow<CEnemyEX5> kKind83 = {
    {Single(), {34, 50, 1}, {15000, 160, 18000, 7}, kKeepRandomTimers, kFixedRow},
    [](CEnemyEX5& e, const SpawnContext& c) {
        e.dropCount = kLargeDropCount;
        e.phase = CEnemyEX5::Entering;
        e.side = 1;
        // The image is looked up while the enemy is being set up, which is why this function needs
        // the context that kind 81's ignores.
        e.CreateCircle(c.play.images->Get(kMagicCircleImage));
    }};

// Kind 85 is the same enemy.
constexpr KindRow<CEnemyEX6> kKind84 = {
    {Single(), {24, 32, 0}, {400, 120, 2000, kSeq}, TimerA(0.3f, 0.1f, 3), kFixedRow},
    [](CEnemyEX6& e, const SpawnContext&) {
        // Set here because the recipe covers only what is common to all classes; volleysLeft
        // belongs to this enemy's own set-up.
        e.volleysLeft = 2;
        e.moveAngle = kDown;
    }};

// Shared by kinds 86 and 87, which differ only in side.
constexpr Recipe kSprayRecipe = {
    Single(), {27, 32, 0}, {800, 250, 3000, kSeq, 2}, TimerA(0.5f, 0.1f, 6)};
constexpr KindRow<CEnemyEX7> kKind86 = {kSprayRecipe, [](CEnemyEX7& e, const SpawnContext&) {
                                            // The same 250 that the recipe gives as speed; change
                                            // the two together if they are meant to stay equal.
                                            e.baseSpeed = 250.0f;
                                            e.shotInterval = 0.8f;
                                            e.moveAngle = kUp;
                                            e.turnRate = 2;
                                            e.side = 1;
                                            e.straightTime = 1.0f;
                                            e.fan = 0;
                                        }};
constexpr KindRow<CEnemyEX7> kKind87 = {kSprayRecipe, [](CEnemyEX7& e, const SpawnContext& c) {
                                            // As with kind 78, the borrowed settings come first so
                                            // that the side set after them lasts.
                                            kKind86.settings(e, c);
                                            e.side = -1;
                                        }};

// Wraps the shared set-up in the two-argument form a row expects; the context is not needed.
constexpr auto kLateVolley = [](CEnemyYukkuri1& e, const SpawnContext&) { SetUpLateVolley(e); };
// Kinds 88 and 89 differ only in sheet row, 0 and 1.
constexpr KindRow<CEnemyYukkuri1> kKind88 = {
    {Single(), Yukkuri(0), {100, 100, 5000, 1}, kLateVolleyTimer}, kLateVolley};
constexpr KindRow<CEnemyYukkuri1> kKind89 = {
    {Single(), Yukkuri(1), {100, 100, 5000, 1}, kLateVolleyTimer}, kLateVolley};

// Used by both kinds 90 and 91, so the two dash alike and differ only in picture.
constexpr auto kBurstDash = [](CEnemyYukkuri2& e, const SpawnContext&) { SetUpDasher(e, 1); };
// Keeps the command's x, while the y comes from At and the command's own y is not used.
constexpr Formation kLowerField = Single(kCommand, At(210, 175));
constexpr KindRow<CEnemyYukkuri2> kKind90 = {{kLowerField, Yukkuri(2), {500, 140, 5000, kSeq}},
                                             kBurstDash};
constexpr KindRow<CEnemyYukkuri2> kKind91 = {{kLowerField, Yukkuri(3), {500, 140, 5000, kSeq}},
                                             kBurstDash};

// Built like kLowerField, with other numbers for y.
constexpr Formation kFaderField = Single(kCommand, At(224, 164));
// Kinds 92 and 93 are mirror images: row 5 goes with sign 1 and row 4 with sign -1. Keep the row
// and the sign together when copying either.
constexpr KindRow<CEnemyYukkuri3> kKind92 = {
    {kFaderField, Yukkuri(5), {120, 250, 4000, 2, 3}},
    [](CEnemyYukkuri3& e, const SpawnContext&) { SetUpFader(e, 1, 1); }};
constexpr KindRow<CEnemyYukkuri3> kKind93 = {
    {kFaderField, Yukkuri(4), {120, 250, 4000, 2, 3}},
    [](CEnemyYukkuri3& e, const SpawnContext&) { SetUpFader(e, -1, 1); }};

constexpr auto kAimedFlight = [](CEnemyYukkuri4& e, const SpawnContext& c) {
    // The angle is asked for at set-up, since it depends on the spawn and cannot stand in a
    // constant row.
    e.moveAngle = c.Aim();
};
// Kinds 94 and 95 share flight, stats and place, and differ only in sheet row.
constexpr KindRow<CEnemyYukkuri4> kKind94 = {
    {Single(Jittered(80)), Yukkuri(2), {150, 180, 3000, 2, 2}}, kAimedFlight};
constexpr KindRow<CEnemyYukkuri4> kKind95 = {
    {Single(Jittered(80)), Yukkuri(3), {150, 180, 3000, 2, 2}}, kAimedFlight};

// Rows 4 and 5 of the sheet for the first and the second of the pair.
constexpr int kPairFirstRow = 4;
// One command makes two enemies, one at each top corner. The one with index 0 starts at x = 0 and
// heads down to the right; index 1 starts at x = 410 and heads down to the left.
constexpr KindRow<CEnemyYukkuri5> kKind96 = {{Spots({{At(0), At(0)}, {At(410), At(0)}}),
                                              Yukkuri(kPairFirstRow),
                                              {200, 250, 3000, kSeq, 2},
                                              kPairTimer},
                                             [](CEnemyYukkuri5& e, const SpawnContext& c) {
                                                 SetUpCornerPair(e, c, kDownRight, kDownLeft, 1.2f);
                                                 // The recipe can name only one row for both enemies,
                                                 // so the row is set again for each: index 0 gets 4
                                                 // and index 1 gets 5. This relies on the settings
                                                 // running after the recipe's row is applied.
                                                 e.frameY = kPairFirstRow + c.index;
                                             }};
// The same pair as kind 96, but coming in from the sides at y = 200, heading straight across, with
// 1.0 s of straight flight instead of 1.2 s.
constexpr KindRow<CEnemyYukkuri5> kKind97 = {{Spots({{At(20), At(200)}, {At(380), At(200)}}),
                                              Yukkuri(kPairFirstRow),
                                              {200, 250, 3000, kSeq, 2},
                                              kPairTimer},
                                             [](CEnemyYukkuri5& e, const SpawnContext& c) {
                                                 SetUpCornerPair(e, c, kRight, kLeft, 1.0f);
                                                 e.frameY = kPairFirstRow + c.index;
                                             }};

// Shared by kinds 98 and 99; the context is passed on because SetUpStalker takes it.
constexpr auto kRingStalker = [](CEnemyYukkuri6& e, const SpawnContext& c) {
    SetUpStalker(e, c, 1);
};
constexpr KindRow<CEnemyYukkuri6> kKind98 = {
    {Single(At(200, 140)), Yukkuri(0), {1200, 80, 5000, kSeq}, TimerB(0.5f, 0.1f, 6)},
    kRingStalker};
constexpr KindRow<CEnemyYukkuri6> kKind99 = {
    {Single(At(200, 140)), Yukkuri(1), {1200, 80, 5000, kSeq}, TimerB(0.5f, 0.1f, 6)},
    kRingStalker};

// Kinds 100 to 103 share these stats, including drop 1, DropPower. Each pairs a sheet row from 2
// to 5 with its own heading.
constexpr Stats kDrifterStats = {100, 250, 3000, 1, 2};
constexpr KindRow<CEnemyYukkuri7> kKind100 = {
    {Single(), Yukkuri(2), kDrifterStats},
    [](CEnemyYukkuri7& e, const SpawnContext&) { e.moveAngle = kDownRight; }};
constexpr KindRow<CEnemyYukkuri7> kKind101 = {
    {Single(), Yukkuri(3), kDrifterStats},
    [](CEnemyYukkuri7& e, const SpawnContext&) { e.moveAngle = kDownLeft; }};
// This kind and the next move level, where the two before them move diagonally down.
constexpr KindRow<CEnemyYukkuri7> kKind102 = {
    {Single(), Yukkuri(4), kDrifterStats},
    [](CEnemyYukkuri7& e, const SpawnContext&) { e.moveAngle = kRight; }};
constexpr KindRow<CEnemyYukkuri7> kKind103 = {
    {Single(), Yukkuri(5), kDrifterStats},
    [](CEnemyYukkuri7& e, const SpawnContext&) { e.moveAngle = kLeft; }};

// The same class and starting phase as kind 69, with this sheet's picture.
constexpr auto kRingDive = [](CEnemy17& e, const SpawnContext&) { e.phase = CEnemy17::Entering; };
// Compared with kind 69 these have 1200 life instead of 2000 and a fixed drop, 3 (DropLargePower),
// instead of one from the sequence.
constexpr KindRow<CEnemy17> kKind104 = {{Single(), Yukkuri(0), {1200, 160, 2000, 3}}, kRingDive};
constexpr KindRow<CEnemy17> kKind105 = {{Single(), Yukkuri(1), {1200, 160, 2000, 3}}, kRingDive};

// Keeps the command's x and jitters the y, the reverse of kinds 94 and 95, whose jitter is on x.
constexpr Recipe kCrosserRecipe = {Single(kCommand, Jittered(80)),
                                   {24, 32, 0},
                                   {1200, 100, 3000, kSeq},
                                   TimerA(0.5f, 0.1f, 6),
                                   kFixedRow};
// Side is the only field set; everything else about kinds 106 and 107 comes from the shared
// recipe.
constexpr KindRow<CEnemyEX8> kKind106 = {kCrosserRecipe,
                                         [](CEnemyEX8& e, const SpawnContext&) { e.side = 1; }};
constexpr KindRow<CEnemyEX8> kKind107 = {kCrosserRecipe,
                                         [](CEnemyEX8& e, const SpawnContext&) { e.side = -1; }};

// Kinds 108 and 109 look alike as rows but are different classes. They also differ in sheet row,
// life (800 and 600) and drop (2, DropPoints, and 1, DropPower).
constexpr KindRow<CEnemyEX9> kKind108 = {
    {Single(), {24, 32, 1}, {800, 160, 2000, 2}, {}, kFixedRow},
    [](CEnemyEX9& e, const SpawnContext&) { e.phase = CEnemyEX9::Entering; }};
constexpr KindRow<CEnemyEX10> kKind109 = {
    {Single(), {24, 32, 2}, {600, 160, 2000, 1}, {}, kFixedRow},
    [](CEnemyEX10& e, const SpawnContext&) { e.phase = CEnemyEX10::Entering; }};
}  // namespace

// The slot index is the enemy kind that scripts ask for, so an entry cannot move without changing
// them. The table must reach at least index 109.
void FillExtraKinds(SpawnSlots& slots) {
    slots[75] = SpawnKind<kKind75>;
    slots[76] = SpawnKind<kKind76>;
    slots[77] = SpawnKind<kKind77>;
    slots[78] = SpawnKind<kKind78>;
    slots[79] = SpawnKind<kKind79>;
    slots[80] = SpawnKind<kKind80>;
    slots[81] = SpawnKind<kKind81>;
    slots[82] = SpawnKind<kKind82>;
    slots[83] = SpawnKind<kKind83>;
    slots[84] = SpawnKind<kKind84>;
    // Reuses row 84 on purpose, which is why there is no kKind85; changing that row changes both
    // kinds.
    slots[85] = SpawnKind<kKind84>;
    slots[86] = SpawnKind<kKind86>;
    slots[87] = SpawnKind<kKind87>;
    slots[88] = SpawnKind<kKind88>;
    slots[89] = SpawnKind<kKind89>;
    slots[90] = SpawnKind<kKind90>;
    slots[91] = SpawnKind<kKind91>;
    slots[92] = SpawnKind<kKind92>;
    slots[93] = SpawnKind<kKind93>;
    slots[94] = SpawnKind<kKind94>;
    slots[95] = SpawnKind<kKind95>;
    slots[96] = SpawnKind<kKind96>;
    slots[97] = SpawnKind<kKind97>;
    slots[98] = SpawnKind<kKind98>;
    slots[99] = SpawnKind<kKind99>;
    slots[100] = SpawnKind<kKind100>;
    slots[101] = SpawnKind<kKind101>;
    slots[102] = SpawnKind<kKind102>;
    slots[103] = SpawnKind<kKind103>;
    slots[104] = SpawnKind<kKind104>;
    slots[105] = SpawnKind<kKind105>;
    slots[106] = SpawnKind<kKind106>;
    slots[107] = SpawnKind<kKind107>;
    slots[108] = SpawnKind<kKind108>;
    slots[109] = SpawnKind<kKind109>;
}

}  // namespace spawn
