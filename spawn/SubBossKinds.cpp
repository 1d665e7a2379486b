// Enemy kinds 50-55: the stage sub-bosses, each with its magic circle.
#include "enemy/subbosses/CEnemySubBoss1.h"
#include "enemy/subbosses/CEnemySubBoss2.h"
#include "enemy/subbosses/CEnemySubBoss3.h"
#include "enemy/subbosses/CEnemySubBoss4.h"
#include "enemy/subbosses/CEnemySubBoss5_1.h"
#include "enemy/subbosses/CEnemySubBoss5_2.h"
#include "services/ImageTable.h"
#include "spawn/DropKind.h"
#include "spawn/SpawnRecipe.h"
#include "spawn/SpawnSlots.h"

namespace spawn {
namespace {
constexpr int kLargeSheet = 34;
constexpr int kLargeCell = 50;
constexpr HitRect kPairBody{19, 17, 37, 35};
constexpr int kPairCell = 60;
// Each half of the pair carries the full 50000 life and its own drop; explosion keeps its default
// of 1.
constexpr Stats kPairStats = {50000, 100, 150000, DropHoard};

// Takes the common base so that every row here can share it. SpawnKind runs the settings before it
// appends the enemy, so the circle is requested while the enemy is not yet in play.enemies.
void AddCircle(CEnemySubBoss& e, const SpawnContext& c) {
    e.CreateCircle(c.play.images->Get(kMagicCircleImage));
}

constexpr KindRow<CEnemySubBoss1> kKind50 = {
    {Single(), {kLargeSheet, kLargeCell, 0}, {1300, 250, 100000, kDropFromSequenceInFirstMode}},
    [](CEnemySubBoss1& e, const SpawnContext& c) {
        e.shotInterval = 0.5f;
        AddCircle(e, c);
    }};

constexpr KindRow<CEnemySubBoss2> kKind51 = {
    {Single(), {kLargeSheet, kLargeCell, 1}, {7500, 50, 150000, kDropFromSequenceInFirstMode}},
    [](CEnemySubBoss2& e, const SpawnContext& c) {
        e.shotInterval = 0.06f;
        AddCircle(e, c);
    }};

// The left one of the pair drops a large power item, the right one a bomb.
constexpr KindRow<CEnemySubBoss3> kKind52 = {
    {Spots({{At(CEnemySubBoss3::kLeftEdge)}, {At(CEnemySubBoss3::kRightEdge)}}),
     {31, 32, 0},
     {8000, 50, 150000, DropLargePower, 2}},
    [](CEnemySubBoss3& e, const SpawnContext& c) {
        // The index follows the order of the spots, so 0 is the one at kLeftEdge; swapping the
        // spots would swap side and drop as well. Both spots fix x and leave y to the command.
        const bool left = c.index == 0;
        e.side = left ? 1 : -1;
        // Overwrites the drop the enemy was built with, because a row has a single drop column for
        // all its spots.
        e.dropKind = left ? DropLargePower : DropBomb;
        AddCircle(e, c);
    }};

// Sheet row 1 of the stage's second sheet, in 55 x 60 cells.
constexpr Sprite kShuttleSprite = {kSecondStageSheet, 55, 1, kStandardBody, 60};
constexpr KindRow<CEnemySubBoss4> kKind53 = {
    {Single(), kShuttleSprite, {12000, 270, 200000, DropBomb}},
    [](CEnemySubBoss4& e, const SpawnContext& c) {
        e.side = 1;
        e.step = CEnemySubBoss4::SetUp;
        AddCircle(e, c);
    }};
constexpr KindRow<CEnemySubBoss4> kKind54 = {
    {Single(), kShuttleSprite, {12000, 270, 200000, DropLife}},
    [](CEnemySubBoss4& e, const SpawnContext& c) {
        // Kind 54 is kind 53 with the opposite side and another drop. The side must be set after
        // this call, which sets it to 1; the call also adds the circle, so adding one here would
        // make two.
        kKind53.settings(e, c);
        e.side = -1;
    }};

// At(176) ignores the command's x, while y still comes from the command. The right one stands at
// 212, 36 further on, so the two 60-wide cells overlap by 24.
constexpr KindRow<CEnemySubBoss5_1> kKind55Left = {
    {Single(At(176)), {35, kPairCell, 0, kPairBody}, kPairStats},
    [](CEnemySubBoss5_1& e, const SpawnContext& c) {
        e.turn = 1;
        AddCircle(e, c);
    }};
constexpr KindRow<CEnemySubBoss5_2> kKind55Right = {
    {Single(At(212)), {36, kPairCell, 0, kPairBody}, kPairStats},
    [](CEnemySubBoss5_2& e, const SpawnContext& c) {
        e.colourSign = 1;
        AddCircle(e, c);
    }};

// A row names one enemy class, so a pair of two classes needs two rows and this operation to join
// them. The left one is created and appended first, and each has index 0 in its own row.
void SpawnPair(CShooting& play, int x, int y) {
    SpawnKind<kKind55Left>(play, x, y);
    SpawnKind<kKind55Right>(play, x, y);
}
}  // namespace

void FillSubBossKinds(SpawnSlots& slots) {
    slots[50] = SpawnKind<kKind50>;
    slots[51] = SpawnKind<kKind51>;
    slots[52] = SpawnKind<kKind52>;
    slots[53] = SpawnKind<kKind53>;
    slots[54] = SpawnKind<kKind54>;
    slots[55] = SpawnPair;
}

}  // namespace spawn
