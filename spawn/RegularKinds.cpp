// Enemy kinds 0-38: the regular enemies of the five-stage modes.
#include "spawn/RegularKinds.h"
#include "enemy/kinds/CEnemy1.h"
#include "enemy/kinds/CEnemy10.h"
#include "enemy/kinds/CEnemy11.h"
#include "enemy/kinds/CEnemy12.h"
#include "enemy/kinds/CEnemy13.h"
#include "enemy/kinds/CEnemy14.h"
#include "enemy/kinds/CEnemy2.h"
#include "enemy/kinds/CEnemy3.h"
#include "enemy/kinds/CEnemy4.h"
#include "enemy/kinds/CEnemy5.h"
#include "enemy/kinds/CEnemy6.h"
#include "enemy/kinds/CEnemy7.h"
#include "enemy/kinds/CEnemy8.h"
#include "enemy/kinds/CEnemy9.h"
#include "spawn/SpawnSlots.h"

namespace spawn {
namespace {
// In a stats row's drop place, this makes DropOf take the next kind from the play scene's drop
// sequence, where a plain number is used as the drop itself.
constexpr int kSeq = kDropFromSequence;
// Coordinate adds Random() % 140 to 200, so x falls between 200 and 339 whatever x the spawn
// command gave.
constexpr Axis kRandomX = At(200, 140);

// A row pairs a recipe with a settings function. The recipe holds the formation, the sprite, the
// stats and, for some kinds, a fire timer. The stats run life, speed, score, drop and an optional
// explosion kind, so this kind has life 100, speed 100 and score 3000. The settings function fills
// in what is particular to the enemy class.
constexpr KindRow<CEnemy1> kKind0 = {{Single(), {24, 32, 0}, {100, 100, 3000, kSeq}},
                                     [](CEnemy1& e, const SpawnContext&) {
                                         e.shotLimit = 0;
                                         e.phase = CEnemy1::Entering;
                                         e.moveAngle = kDown;
                                     }};
constexpr KindRow<CEnemy1> kKind1 = {{Single(kRandomX), {24, 32, 0}, {100, 100, 3000, kSeq}},
                                     [](CEnemy1& e, const SpawnContext&) {
                                         e.shotLimit = 0;
                                         e.phase = CEnemy1::Cruising;
                                         e.moveAngle = kDown;
                                     }};
// Behaves as kind 1 because it borrows its settings function, so an edit there changes both. Only
// the stats differ: three times the speed, a higher score, and the fixed drop 1 in place of the
// sequence.
constexpr KindRow<CEnemy1> kKind2 = {{Single(kRandomX), {24, 32, 0}, {100, 300, 5000, 1}},
                                     kKind1.settings};

constexpr KindRow<CEnemy2> kKind3 = {{Single(kRandomX), {26, 32, 0}, {100, 250, 8000, kSeq}},
                                     [](CEnemy2& e, const SpawnContext&) {
                                         e.volleyInterval = 0.2f;
                                         e.phase = CEnemy2::Entering;
                                         e.side = 1;
                                         e.moveAngle = kNearlyDown;
                                     }};
// The mirror of kind 3. The borrowed settings must run first, since they set side to 1 and would
// undo the -1 if called last. A row that borrows from another has to stand below it, because its
// initializer reads the earlier constant.
constexpr KindRow<CEnemy2> kKind4 = {kKind3.recipe, [](CEnemy2& e, const SpawnContext& c) {
                                         kKind3.settings(e, c);
                                         e.side = -1;
                                     }};

// The command gives x, while y is drawn from 224 to 387. Kinds 6, 37 and 38 reuse this recipe and
// differ only in the side and fan passed to SetUpFader, so a change to the stats here reaches all
// four.
constexpr KindRow<CEnemy3> kKind5 = {
    {Single(kCommand, At(224, 164)), {24, 32, 2}, {120, 250, 4000, 2, 3}},
    [](CEnemy3& e, const SpawnContext&) { SetUpFader(e, 1, 0); }};
constexpr KindRow<CEnemy3> kKind6 = {kKind5.recipe,
                                     [](CEnemy3& e, const SpawnContext&) { SetUpFader(e, -1, 0); }};

// timerA starts at 0.3, 0.4, 0.5 or 0.6, which keeps enemies spawned together from firing in step.
// The heading is the direction to the player at spawn, measured once here.
constexpr KindRow<CEnemy4> kKind7 = {
    {Single(Jittered(80)), {24, 32, 1}, {150, 180, 3000, kSeq, 2}, TimerA(0.3f, 0.1f, 4)},
    [](CEnemy4& e, const SpawnContext& c) {
        e.shotInterval = c.ByLevel(1.0f, -0.2f);
        e.pattern = CEnemy4::AimedLayers;
        e.moveAngle = c.Aim();
    }};
// Shares the look, stats and aimed heading of kind 7, but starts with the pattern already Spent
// and so needs neither a shot interval nor a fire timer in its recipe.
constexpr KindRow<CEnemy4> kKind8 = {{Single(Jittered(80)), {24, 32, 1}, {150, 180, 3000, kSeq, 2}},
                                     [](CEnemy4& e, const SpawnContext& c) {
                                         e.pattern = CEnemy4::Spent;
                                         e.moveAngle = c.Aim();
                                     }};

constexpr KindRow<CEnemy5> kKind9 = {
    {Single(kCommand, At(210, 175)), {24, 32, 3}, {500, 130, 5000, kSeq}},
    [](CEnemy5& e, const SpawnContext&) { SetUpDasher(e, 0); }};

// The side is picked from the player's position at spawn: -1 if the enemy's x is greater than the
// player's, otherwise 1.
constexpr KindRow<CEnemy6> kKind10 = {{Single(kRandomX), {24, 32, 0}, {350, 100, 4000, kSeq}},
                                      [](CEnemy6& e, const SpawnContext& c) {
                                          e.axis = CEnemy6::Down;
                                          e.phase = CEnemy6::Moving;
                                          e.side = c.SideTowardPlayer();
                                      }};
// Six enemies in fixed columns 45 apart, from x 88 to 88 + 5 * 45 = 313. The command's x plays no
// part; stats and settings are those of kind 10.
constexpr KindRow<CEnemy6> kKind11 = {{Line(At(88), 6, 45), {24, 32, 0}, {350, 100, 4000, kSeq}},
                                      kKind10.settings};

constexpr KindRow<CEnemy7> kKind12 = {{Single(), {24, 32, 1}, {300, 200, 3000, kSeq, 2}},
                                      [](CEnemy7& e, const SpawnContext&) {
                                          e.phase = CEnemy7::Entering;
                                          e.side = 1;
                                          e.moveAngle = kNearlyDown;
                                      }};
// Kind 12 with the side turned round; as in kind 4, the override has to follow the borrowed call.
constexpr KindRow<CEnemy7> kKind13 = {kKind12.recipe, [](CEnemy7& e, const SpawnContext& c) {
                                          kKind12.settings(e, c);
                                          e.side = -1;
                                      }};

// Shared by kinds 14 to 17, which differ only in their settings. Those form a chain: 15 and 16
// start from 14, and 17 starts from 16, so each one lists just what it changes.
constexpr Recipe kCornerRecipe = {
    Single(), {28, 32, 0}, {200, 180, 3000, kSeq}, TimerA(0.3f, 0.1f, 4)};
// The base of the four corner kinds. The shot interval is set only here, so changing it alters
// kinds 15, 16 and 17 too.
constexpr KindRow<CEnemy8> kKind14 = {kCornerRecipe, [](CEnemy8& e, const SpawnContext& c) {
                                          e.shotInterval = c.ByLevel(1.2f, -0.2f);
                                          e.sideX = 1;
                                          e.sideY = 1;
                                          e.moveAngle = kDown;
                                          e.turnY = 160;
                                          e.turnX = 300;
                                      }};
constexpr KindRow<CEnemy8> kKind15 = {kCornerRecipe, [](CEnemy8& e, const SpawnContext& c) {
                                          kKind14.settings(e, c);
                                          e.sideX = -1;
                                          e.turnX = 80;
                                      }};
// Flips kind 14 vertically: it heads up instead of down and gets its own turning point, (280, 120)
// in place of (300, 160). sideX stays 1 from kind 14.
constexpr KindRow<CEnemy8> kKind16 = {kCornerRecipe, [](CEnemy8& e, const SpawnContext& c) {
                                          kKind14.settings(e, c);
                                          e.sideY = -1;
                                          e.moveAngle = kUp;
                                          e.turnY = 120;
                                          e.turnX = 280;
                                      }};
// Runs kind 14's settings, then kind 16's, then its own. The result is sideX -1, sideY -1, heading
// up, turning point (100, 120), and kind 14's shot interval.
constexpr KindRow<CEnemy8> kKind17 = {kCornerRecipe, [](CEnemy8& e, const SpawnContext& c) {
                                          kKind16.settings(e, c);
                                          e.sideX = -1;
                                          e.turnX = 100;
                                      }};

// Captures nothing, so it converts to the plain function that kinds 18 to 21 share. Those four
// differ only in formation, image and speed.
constexpr auto kFallStraight = [](CEnemy14& e, const SpawnContext&) { e.moveAngle = kDown; };
// The slow and fast blocks differ in speed alone, 80 against 200. Life 800000 is far above that of
// the other kinds here, which stay at or below 1200.
constexpr Stats kSlowBlock = {800000, 80, 6000, 1, 2};
constexpr Stats kFastBlock = {800000, 200, 6000, 1, 2};
constexpr KindRow<CEnemy14> kKind18 = {{Single(), {30, 32, 0}, kSlowBlock}, kFallStraight};
constexpr KindRow<CEnemy14> kKind19 = {{Single(), {32, 32, 0}, kFastBlock}, kFallStraight};
// Six blocks side by side, with the first at the command's x and the last 5 * 50 = 250 to its
// right.
constexpr KindRow<CEnemy14> kKind20 = {{Line(kCommand, 6, 50), {30, 32, 0}, kSlowBlock},
                                       kFallStraight};
constexpr KindRow<CEnemy14> kKind21 = {{Line(kCommand, 6, 50), {32, 32, 0}, kFastBlock},
                                       kFallStraight};

constexpr auto kChase = [](CEnemy9& e, const SpawnContext&) {
    e.phase = CEnemy9::Chasing;
    e.moveAngle = kDown;
};
constexpr KindRow<CEnemy9> kKind22 = {
    {Single(Jittered(100)), {24, 32, 2}, {200, 150, 4000, kSeq, 3}}, kChase};
// Twelve chasers 25 apart, so the row reaches 11 * 25 = 275 to the right of the command's x. Kind
// 22 is the same enemy alone, with its x jittered.
constexpr KindRow<CEnemy9> kKind23 = {
    {Line(kCommand, 12, 25), {24, 32, 2}, {200, 150, 4000, kSeq, 3}}, kChase};

// Shared by kinds 24 to 27. timerA starts between 0.5 and 1.0 in steps of 0.1.
constexpr Recipe kLoopRecipe = {
    Single(), {27, 32, 0}, {300, 200, 3000, kSeq, 2}, TimerA(0.5f, 0.1f, 6)};
// The base of the loop flyers. Kinds 25 to 27 call this first and then override heading, side and,
// for 26 and 27, the straight time; turnRate, fan and the shot interval reach them unchanged.
constexpr KindRow<CEnemy10> kKind24 = {kLoopRecipe, [](CEnemy10& e, const SpawnContext& c) {
                                           e.shotInterval = c.ByLevel(1.6f, -0.2f);
                                           e.moveAngle = kDownRight;
                                           e.turnRate = 4;
                                           e.side = 1;
                                           e.straightTime = 1.2f;
                                           e.fan = 0;
                                       }};
constexpr KindRow<CEnemy10> kKind25 = {kLoopRecipe, [](CEnemy10& e, const SpawnContext& c) {
                                           kKind24.settings(e, c);
                                           e.moveAngle = kDownLeft;
                                           e.side = -1;
                                       }};
// Heads right like kind 24 but with the opposite side, so side can't be worked out from the
// heading: down-right goes with 1, while right goes with -1. Kind 27 mirrors this one.
constexpr KindRow<CEnemy10> kKind26 = {kLoopRecipe, [](CEnemy10& e, const SpawnContext& c) {
                                           kKind24.settings(e, c);
                                           e.moveAngle = kRight;
                                           e.side = -1;
                                           e.straightTime = 1.0f;
                                       }};
constexpr KindRow<CEnemy10> kKind27 = {kLoopRecipe, [](CEnemy10& e, const SpawnContext& c) {
                                           kKind24.settings(e, c);
                                           e.moveAngle = kLeft;
                                           e.side = 1;
                                           e.straightTime = 1.0f;
                                       }};

// The drawn start of 0.5 to 1.0 goes into timerB here, and ApplyTimer sets timerA to zero at the
// same time.
constexpr KindRow<CEnemy11> kKind28 = {
    {Single(kRandomX), {24, 32, 3}, {800, 80, 5000, kSeq}, TimerB(0.5f, 0.1f, 6)},
    [](CEnemy11& e, const SpawnContext& c) { SetUpStalker(e, c, 0); }};

// The same enemy class as kind 7 with a different pattern, more life, and a longer interval that
// changes by 0.3 a level instead of 0.2.
constexpr KindRow<CEnemy4> kKind29 = {
    {Single(Jittered(80)), {24, 32, 1}, {200, 180, 3000, kSeq, 2}, TimerA(0.5f, 0.1f, 6)},
    [](CEnemy4& e, const SpawnContext& c) {
        e.shotInterval = c.ByLevel(1.6f, -0.3f);
        e.pattern = CEnemy4::AimedPairs;
        e.moveAngle = c.Aim();
    }};

// Two fixed spots, x 80 and x 330. Place picks between them by index, so index 0 goes to the left
// spot and index 1 to the right. The interval drops steeply with the level, by half of its base
// value at level 1.
constexpr KindRow<CEnemy12> kKind30 = {
    {Spots({{At(80)}, {At(330)}}), {34, 32, 1}, {1200, 150, 8000, kSeq}},
    [](CEnemy12& e, const SpawnContext& c) {
        e.shotCount = 0;
        e.shotLimit = 6;
        e.shotInterval = c.ByLevel(1.0f, -0.5f);
        e.moveAngle = kNearlyDown;
    }};

// Kinds 31 to 34 share this recipe and start in four different directions. The drop is the fixed
// kind 1, so these enemies don't use up the drop sequence.
constexpr Recipe kSpinnerRecipe = {Single(), {27, 32, 0}, {200, 250, 3000, 1, 2}};
constexpr KindRow<CEnemy13> kKind31 = {kSpinnerRecipe, [](CEnemy13& e, const SpawnContext&) {
                                           e.moveAngle = kDownRight;
                                           e.spin = 0.0f;
                                       }};
constexpr KindRow<CEnemy13> kKind32 = {
    kSpinnerRecipe, [](CEnemy13& e, const SpawnContext&) { e.moveAngle = kDownLeft; }};
constexpr KindRow<CEnemy13> kKind33 = {
    kSpinnerRecipe, [](CEnemy13& e, const SpawnContext&) { e.moveAngle = kRight; }};
constexpr KindRow<CEnemy13> kKind34 = {
    kSpinnerRecipe, [](CEnemy13& e, const SpawnContext&) { e.moveAngle = kLeft; }};

// The recipe takes its timer from the header, where the kinds that share this setup can reach it
// too. timerA starts at -0.7, -0.6 or -0.5.
constexpr KindRow<CEnemy1> kKind35 = {
    {Single(), {24, 32, 0}, {100, 100, 5000, 1}, kLateVolleyTimer},
    [](CEnemy1& e, const SpawnContext&) { SetUpLateVolley(e); }};

// Kind 9 with burst switched on and speed 140 instead of 130. The recipe is written out again, so
// a change to kind 9's recipe does not carry over.
constexpr KindRow<CEnemy5> kKind36 = {
    {Single(kCommand, At(210, 175)), {24, 32, 3}, {500, 140, 5000, kSeq}},
    [](CEnemy5& e, const SpawnContext&) { SetUpDasher(e, 1); }};

constexpr KindRow<CEnemy3> kKind37 = {kKind5.recipe,
                                      [](CEnemy3& e, const SpawnContext&) { SetUpFader(e, 1, 1); }};
constexpr KindRow<CEnemy3> kKind38 = {
    kKind5.recipe, [](CEnemy3& e, const SpawnContext&) { SetUpFader(e, -1, 1); }};
}  // namespace

// The enemy starts transparent and invincible together. As long as the flag is set, AreaDamage and
// NearestEnemy pass over it, so bombs don't hurt it and homing shots don't pick it.
void SetUpFader(CEnemy3& e, int side, int fan) {
    e.alpha = 0;
    e.invincible = true;
    e.phase = CEnemy3::FadingIn;
    e.side = side;
    e.fan = fan;
}

// Lies outside the unnamed namespace, like the other SetUp functions, because other kinds call it
// through the header; an edit here affects them as well.
void SetUpDasher(CEnemy5& e, int burst) {
    e.phase = CEnemy5::Waiting;
    e.moveAngle = kNearlyDown;
    e.burst = burst;
}

void SetUpStalker(CEnemy11& e, const SpawnContext& c, int ring) {
    e.shotInterval = c.ByLevel(1.6f, -0.2f);
    e.phase = CEnemy11::Standing;
    e.moveAngle = kNearlyDown;
    e.dashCount = -1;
    e.ring = ring;
}

// The interval is a fixed 0.5, not scaled by level as in most of the shooting kinds here.
void SetUpLateVolley(CEnemy1& e) {
    e.shotLimit = 5;
    e.shotInterval = 0.5f;
    e.phase = CEnemy1::Cruising;
    e.moveAngle = kDown;
}

// The slot index is the kind number, and each row is a template argument, so it has to be a
// compile-time constant. Slots above 38 are left untouched. A new kind needs both its row and a
// line here.
void FillRegularKinds(SpawnSlots& slots) {
    slots[0] = SpawnKind<kKind0>;
    slots[1] = SpawnKind<kKind1>;
    slots[2] = SpawnKind<kKind2>;
    slots[3] = SpawnKind<kKind3>;
    slots[4] = SpawnKind<kKind4>;
    slots[5] = SpawnKind<kKind5>;
    slots[6] = SpawnKind<kKind6>;
    slots[7] = SpawnKind<kKind7>;
    slots[8] = SpawnKind<kKind8>;
    slots[9] = SpawnKind<kKind9>;
    slots[10] = SpawnKind<kKind10>;
    slots[11] = SpawnKind<kKind11>;
    slots[12] = SpawnKind<kKind12>;
    slots[13] = SpawnKind<kKind13>;
    slots[14] = SpawnKind<kKind14>;
    slots[15] = SpawnKind<kKind15>;
    slots[16] = SpawnKind<kKind16>;
    slots[17] = SpawnKind<kKind17>;
    slots[18] = SpawnKind<kKind18>;
    slots[19] = SpawnKind<kKind19>;
    slots[20] = SpawnKind<kKind20>;
    slots[21] = SpawnKind<kKind21>;
    slots[22] = SpawnKind<kKind22>;
    slots[23] = SpawnKind<kKind23>;
    slots[24] = SpawnKind<kKind24>;
    slots[25] = SpawnKind<kKind25>;
    slots[26] = SpawnKind<kKind26>;
    slots[27] = SpawnKind<kKind27>;
    slots[28] = SpawnKind<kKind28>;
    slots[29] = SpawnKind<kKind29>;
    slots[30] = SpawnKind<kKind30>;
    slots[31] = SpawnKind<kKind31>;
    slots[32] = SpawnKind<kKind32>;
    slots[33] = SpawnKind<kKind33>;
    slots[34] = SpawnKind<kKind34>;
    slots[35] = SpawnKind<kKind35>;
    slots[36] = SpawnKind<kKind36>;
    slots[37] = SpawnKind<kKind37>;
    slots[38] = SpawnKind<kKind38>;
}

}  // namespace spawn
