// Enemy kinds 60-74: braking formations, the sweeping stars and a few
// regular enemies in fixed places.
#include "spawn/FormationKinds.h"
#include "enemy/bullets/BulletLook.h"
#include "enemy/kinds/CEnemy10.h"
#include "enemy/kinds/CEnemy11.h"
#include "enemy/kinds/CEnemy15.h"
#include "enemy/kinds/CEnemy16.h"
#include "enemy/kinds/CEnemy17.h"
#include "enemy/kinds/CEnemy4.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"
#include "spawn/RegularKinds.h"
#include "spawn/SpawnSlots.h"

namespace spawn {
namespace {
// Fills spawn slots 60 to 74. Most kinds are constant rows handed to SpawnKind, as in the
// neighbouring kind tables. The star kinds build their enemy by hand in SpawnStar, because they
// draw from the bullet images, and kind 74 only issues four other spawn commands. SetUpCornerPair
// stands outside the unnamed namespace because the extra kinds 96 and 97 use it too.
constexpr int kSeq = kDropFromSequence;

// For i = first..last: left + step * i, then right - step * i.
constexpr Formation MirroredPairs(int left, int right, int step, int first, int last) {
    Formation formation;
    // The count doubles as the index of the next free spot, so it has to start at zero whatever a
    // new Formation holds.
    formation.spotCount = 0;
    for (int i = first; i <= last; ++i) {
        // With (65, 350, 26, 0, 2) the spots are 65, 350, 91, 324, 117 and 298. Each pass adds
        // two, and since the rows are constant expressions, running past the end of the spots
        // fails to compile.
        formation.spots[formation.spotCount++] = {At(left + step * i)};
        formation.spots[formation.spotCount++] = {At(right - step * i)};
    }
    return formation;
}

constexpr Sprite kBrakerSprite = {31, 32, 0};
constexpr Stats kBrakerStats = {2000, 250, 5000, 3};
constexpr auto kBrake = [](CEnemy15& e, const SpawnContext&) {
    // Matches the speed in kBrakerStats.
    e.curSpeed = 250.0f;
    e.phase = CEnemy15::Entering;
    e.moveAngle = kNearlyDown;
};
constexpr KindRow<CEnemy15> kKind60 = {
    {MirroredPairs(65, 350, 26, 0, 2), kBrakerSprite, kBrakerStats}, kBrake};
// Continues kind 60 with steps 3 and 4: 143, 272, 169 and 246. Kind 62 then closes the row with
// 195 and 220, each one more step of 26 px inward.
constexpr KindRow<CEnemy15> kKind61 = {
    {MirroredPairs(65, 350, 26, 3, 4), kBrakerSprite, kBrakerStats}, kBrake};
constexpr KindRow<CEnemy15> kKind62 = {{Spots({{At(195)}, {At(220)}}), kBrakerSprite, kBrakerStats},
                                       kBrake};
// Two passes of four: the outer pair, then the inner pair, each 26 px further in.
constexpr KindRow<CEnemy15> kKind63 = {
    {Spots({{At(78)}, {At(337)}, {At(143)}, {At(272)}, {At(104)}, {At(311)}, {At(169)}, {At(246)}}),
     kBrakerSprite, kBrakerStats},
    kBrake};
// Places six in a row, 26 px apart, from the command's x; kind 65 does the same with seven.
constexpr KindRow<CEnemy15> kKind64 = {{Line(kCommand, 6, 26), kBrakerSprite, kBrakerStats},
                                       kBrake};
constexpr KindRow<CEnemy15> kKind65 = {{Line(kCommand, 7, 26), kBrakerSprite, kBrakerStats},
                                       kBrake};

constexpr KindRow<CEnemy17> kKind69 = {
    {Single(), {24, 32, 0}, {2000, 160, 2000, kSeq}},
    [](CEnemy17& e, const SpawnContext&) { e.phase = CEnemy17::Entering; }};

constexpr KindRow<CEnemy4> kKind70 = {{Single(Jittered(80)), {24, 32, 1}, {200, 180, 3000, 2, 2}},
                                      [](CEnemy4& e, const SpawnContext& c) {
                                          // The pattern is set to Spent from the start, and the
                                          // heading is taken once from the context's aim.
                                          e.pattern = CEnemy4::Spent;
                                          e.moveAngle = c.Aim();
                                      }};

// Kind 71 starts at the two top corners and kind 72 at the two sides; index 0 is the left one in
// both.
constexpr KindRow<CEnemy10> kKind71 = {
    {Spots({{At(0), At(0)}, {At(410), At(0)}}), {27, 32, 0}, {300, 250, 3000, kSeq, 2}, kPairTimer},
    [](CEnemy10& e, const SpawnContext& c) { SetUpCornerPair(e, c, kDownRight, kDownLeft, 1.2f); }};
constexpr KindRow<CEnemy10> kKind72 = {
    {Spots({{At(20), At(200)}, {At(380), At(200)}}),
     {27, 32, 0},
     {300, 250, 3000, kSeq, 2},
     kPairTimer},
    [](CEnemy10& e, const SpawnContext& c) { SetUpCornerPair(e, c, kRight, kLeft, 1.0f); }};

constexpr KindRow<CEnemy11> kKind73 = {
    {Single(At(200, 140)), {24, 32, 3}, {1200, 80, 5000, kSeq}, TimerB(0.5f, 0.1f, 6)},
    [](CEnemy11& e, const SpawnContext& c) { SetUpStalker(e, c, 1); }};

// The sweeping stars: star bullet images, a small body round the centre, unhittable.
constexpr int kStarCell = 20;
// Measured from the star's centre, hence the negative corner: a 10 px square.
constexpr HitRect kStarBody = {-5, -5, 5, 5};
constexpr Stats kStarStats = {50000, 400, 0, 0};

void SpawnStar(CShooting& play, int x, int y, int variant, int colour) {
    // The colour is an offset into the run of star images, so it must lie from 0 to kStarColours -
    // 1.
    const int image = LookOf(Look::Star).image + CEnemy16::kFirstStarColour + colour;
    auto* star = Create<CEnemy16>(play, play.bulletImages->Get(image), kStarCell, kStarCell, {x, y},
                                  kStarBody, kStarStats.drop, 0);
    if (star != nullptr) {
        ApplyStats(*star, kStarStats, 0);
        // Without this the star could be hit, however high its life is set.
        star->invincible = true;
        star->spin = 0.0f;
        star->direction = CEnemy16::Right;
        star->variant = variant;
        play.enemies.Append(star);
    }
    // Stands outside the null check, so the sound plays even when no star could be created.
    play.PlaySe(se::EnemyShot2);
}

template <int variant>
void SpawnSweepingStar(CShooting& play, int x, int y) {
    // The remainder keeps the colour below kStarColours, as the image lookup needs, provided
    // Random gives no negative number.
    SpawnStar(play, x, y, variant, play.Random() % CEnemy16::kStarColours);
}

// It first lets one falling star go, and shows the same colour.
void SpawnShootingStar(CShooting& play, int x, int y) {
    // Must come first, since the colour it returns is the one the sweeping star is drawn in.
    const int colour = CEnemy16::LaunchStar(play);
    SpawnStar(play, x, y, CEnemy16::Shooting, colour);
}

// Four spinners from the corners and the sides, ignoring the command's place.
void SpawnSpinnerSquare(CShooting& play, int, int) {
    // Goes through the ordinary spawn call, so kinds 31 to 34 keep their own recipes and only
    // their places are fixed here.
    play.SpawnEnemy(31, 70, 0);
    play.SpawnEnemy(32, 340, 0);
    play.SpawnEnemy(33, 20, 200);
    play.SpawnEnemy(34, 380, 200);
}
}  // namespace

// Needs c.index to tell the two apart: 0 is the first, and any other value is treated as the
// second. Kind 71 thus sends index 0 down to the right with side -1, and index 1 down to the left
// with side 1.
void SetUpCornerPair(CEnemy10& e, const SpawnContext& c, float firstAngle, float secondAngle,
                     float straightTime) {
    e.shotInterval = 1.0f;
    e.fan = 1;
    e.straightTime = straightTime;
    // The first turns left, the second right.
    e.moveAngle = c.index == 0 ? firstAngle : secondAngle;
    e.side = c.index == 0 ? -1 : 1;
}

void FillFormationKinds(SpawnSlots& slots) {
    slots[60] = SpawnKind<kKind60>;
    slots[61] = SpawnKind<kKind61>;
    slots[62] = SpawnKind<kKind62>;
    slots[63] = SpawnKind<kKind63>;
    slots[64] = SpawnKind<kKind64>;
    slots[65] = SpawnKind<kKind65>;
    // Kinds 66 and 67 run the same code and differ only in the variant stored in the star.
    slots[66] = SpawnSweepingStar<CEnemy16::Silent>;
    slots[67] = SpawnSweepingStar<CEnemy16::Sounding>;
    slots[68] = SpawnShootingStar;
    slots[69] = SpawnKind<kKind69>;
    slots[70] = SpawnKind<kKind70>;
    slots[71] = SpawnKind<kKind71>;
    slots[72] = SpawnKind<kKind72>;
    slots[73] = SpawnKind<kKind73>;
    slots[74] = SpawnSpinnerSquare;
}

}  // namespace spawn
