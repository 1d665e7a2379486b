/*
 * Moves the background on by one frame: scrolls it, exchanges the floor pictures and spawns the
 * weather. BackgroundStep finds the step function for the current kind, and that function works on
 * the scene's BackgroundState. Floor pictures change in the frame scrollA wraps, because then the
 * far tile has just reached the near tile's starting place. Change sequences run through `phase`,
 * mostly one phase per wrap, and may end with the last picture held still. The drawing code reads
 * the resulting tiles, flips and scroll.
 */
#include <algorithm>
#include <utility>

#include "enemy/CEnemy.h"
#include "play/CShooting.h"
#include "play/background/BackgroundKind.h"
#include "play/background/BackgroundState.h"

namespace {
using background::kFlatScrollLimit;
using background::Kind;
using background::kTileScrollLimit;

constexpr float kFloorSpeed = 58.0f;
constexpr float kStaffRollSpeed = 30.0f;
constexpr float kNearRoadSpeed = 116.0f;
constexpr float kFarRoadSpeed = 58.0f;
constexpr float kSpellLayerSpeed = 30.0f;
// Added per frame and not scaled by time: the fade reaches 255 on the 16th frame.
constexpr int kSpellFadeStep = 16;
constexpr int kFullAlpha = 255;

// Stage 3 speeds up toward the boss and slows down as it arrives.
constexpr float kStage3Acceleration = 50.0f;
constexpr float kStage3TopSpeed = 150.0f;
constexpr float kStage3ArrivalSpeed = 100.0f;
constexpr int kStage3BossX = 176;
constexpr int kStage3BossY = -416;

constexpr int kLeafPeriod = 31;
constexpr int kSnowPeriod = 11;
constexpr int kFogPeriod = 21;
constexpr int kThickFogPeriod = 11;
constexpr int kLeafColours = 3;
constexpr int kExtraSnowAlpha = 50;

// Phases of the change sequences; 0 is the stage before its change.
enum Phase { Unchanged = 0, PhaseOne = 1, PhaseTwo = 2, PhaseThree = 3, PhaseFour = 4 };

// Adds one frame of scrolling; true in the frame it passes the limit, when it starts over at 0.
bool Scroll(float& scroll, float speed, float frameDelta, float limit) {
    scroll += speed * frameDelta;
    // A scroll of exactly the limit is still shown; the wrap comes in the frame after it is
    // passed, and the overshoot is dropped.
    if (scroll > limit) {
        scroll = 0.0f;
        return true;
    }
    return false;
}

// Counts the frame; true on every period-th one.
bool WeatherDue(BackgroundState& bg, int period) {
    // Compares with less-than because periods can change while the count runs. If stage 1 turns
    // from leaves (31) to snow (11) at a count of 20, the next frame is due at once and the count
    // starts over.
    if (++bg.weatherCount < period) {
        return false;
    }
    bg.weatherCount = 0;
    return true;
}

void SpawnNextLeaf(CShooting& play, BackgroundState& bg) {
    // Variants run 0, 1, 2 and back to 0, one per leaf.
    play.SpawnLeaf(bg.weatherVariant);
    bg.weatherVariant = (bg.weatherVariant + 1) % kLeafColours;
}

// The far picture has reached the near place: it stays there and `next` enters far.
void Advance(BackgroundState& bg, int next) {
    // The near tile must take the far handle before the far one is overwritten.
    bg.tileNear = bg.tileFar;
    bg.tileFar = next;
}

int Picture(const BackgroundState& bg, int index) {
    return bg.pictures[static_cast<std::size_t>(index)];
}

// Both tiles show the same picture, so a wrap needs no exchange; the phase just switches the
// weather from leaves to snow.
void Stage1(CShooting& play, BackgroundState& bg, float frameDelta) {
    Scroll(bg.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit);
    if (bg.phase == Unchanged) {
        if (WeatherDue(bg, kLeafPeriod)) {
            SpawnNextLeaf(play, bg);
        }
    } else if (WeatherDue(bg, kSnowPeriod)) {
        play.SpawnSnow();
    }
}

// Pictures 0 and 1 alternate until the change. From then on the near and far tiles go 1 and 2,
// then 2 and 3, then 3 and 3, one pair per wrap, and picture 3 repeats from there.
void Stage2(CShooting& play, BackgroundState& bg, float frameDelta) {
    if (Scroll(bg.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit)) {
        switch (bg.phase) {
            case Unchanged:
                std::swap(bg.tileNear, bg.tileFar);
                // 0 means picture 0 is near and 1 is far; 1 means the reverse. PhaseOne relies on
                // this to bring picture 2 in only behind picture 1.
                bg.toggle = (bg.toggle + 1) % 2;
                break;
            case PhaseOne:
                // The alternation finishes its pair before the third picture comes in.
                if (bg.toggle == 1) {
                    std::swap(bg.tileNear, bg.tileFar);
                    bg.toggle = (bg.toggle + 1) % 2;
                } else {
                    Advance(bg, Picture(bg, 2));
                    bg.phase = PhaseTwo;
                }
                break;
            case PhaseTwo:
                Advance(bg, Picture(bg, 3));
                bg.phase = PhaseThree;
                break;
            default:
                bg.tileNear = bg.tileFar;
                break;
        }
    }
    if (WeatherDue(bg, kFogPeriod)) {
        play.SpawnFog();
    }
}

void SpeedUpStage3(BackgroundState& bg, float frameDelta) {
    // From the starting 58 the top speed of 150 takes about 1.8 seconds, well within one tile of
    // travel.
    bg.speed = std::min(bg.speed + kStage3Acceleration * frameDelta, kStage3TopSpeed);
}

// One picture repeats, mirrored on every other tile, until the change. Then pictures 1 and 2
// follow unmirrored, the floor boss is created as picture 2 enters, and the floor slows down and
// stops.
void Stage3(CShooting& play, BackgroundState& bg, float frameDelta) {
    switch (bg.phase) {
        case Unchanged:
            if (Scroll(bg.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit)) {
                std::swap(bg.nearFlip, bg.farFlip);
            }
            break;
        case PhaseOne:
            SpeedUpStage3(bg, frameDelta);
            if (Scroll(bg.scrollA, bg.speed, frameDelta, kTileScrollLimit)) {
                // Mirrored tiles keep alternating until an unmirrored one reaches the near place.
                if (bg.farFlip != 0) {
                    // Example: with near 0 and far 1 the flips become 1 and 0, and the next wrap
                    // takes the other branch. Without this wait a mirrored tile would turn over in
                    // view when both flips are cleared.
                    std::swap(bg.nearFlip, bg.farFlip);
                } else {
                    Advance(bg, Picture(bg, 1));
                    bg.nearFlip = 0;
                    bg.farFlip = 0;
                    bg.phase = PhaseTwo;
                }
            }
            break;
        case PhaseTwo:
            SpeedUpStage3(bg, frameDelta);
            if (Scroll(bg.scrollA, bg.speed, frameDelta, kTileScrollLimit)) {
                Advance(bg, Picture(bg, 2));
                bg.phase = PhaseThree;
                // Created in the same frame as its tile enters and with the floor's speed, so that
                // both start moving together.
                play.CreateFloorBoss(kStage3BossX, kStage3BossY, bg.speed);
            }
            break;
        case PhaseThree:
            // Falls from 150 to 100 in one second and then holds until the tile has arrived.
            bg.speed = std::max(bg.speed - kStage3Acceleration * frameDelta, kStage3ArrivalSpeed);
            // The boss rides on the floor, so it keeps the floor's speed.
            if (play.boss != nullptr) {
                play.boss->speed = static_cast<int>(bg.speed);
            }
            bg.scrollA += bg.speed * frameDelta;
            // The boss's tile stays where it arrived.
            if (bg.scrollA > kTileScrollLimit) {
                // Clamped rather than wrapped: starting over at 0 would throw the arrived tile
                // back to the far place. PhaseFour leaves the scroll alone, while the leaves go on
                // falling.
                bg.scrollA = kTileScrollLimit;
                bg.phase = PhaseFour;
            }
            break;
        default:
            break;
    }
    if (WeatherDue(bg, kLeafPeriod)) {
        SpawnNextLeaf(play, bg);
    }
}

void Stage4(CShooting& play, BackgroundState& bg, float frameDelta) {
    Scroll(bg.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit);
    if (WeatherDue(bg, kThickFogPeriod)) {
        play.SpawnThickFog();
    }
}

// The near road moves at twice the far road's speed, and each wraps on its own scroll after one
// screen height.
void Stage5(CShooting&, BackgroundState& bg, float frameDelta) {
    Scroll(bg.scrollA, kNearRoadSpeed, frameDelta, kFlatScrollLimit);
    Scroll(bg.scrollB, kFarRoadSpeed, frameDelta, kFlatScrollLimit);
}

void Extra1(CShooting& play, BackgroundState& bg, float frameDelta) {
    if (Scroll(bg.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit)) {
        switch (bg.phase) {
            case Unchanged:
                break;
            case PhaseOne:
                // Both tiles held picture 0 until now, so the near one is already right and only
                // the far one changes.
                bg.tileFar = Picture(bg, 2);
                bg.phase = PhaseTwo;
                break;
            case PhaseTwo:
                bg.tileNear = Picture(bg, 2);
                bg.tileFar = Picture(bg, 3);
                bg.phase = PhaseThree;
                break;
            default:
                bg.tileNear = bg.tileFar;
                break;
        }
    }
    // The phase is tested first, so from PhaseThree on neither the snow nor its counter runs.
    if (bg.phase <= PhaseTwo && WeatherDue(bg, kSnowPeriod)) {
        play.SpawnSnowAlpha(kExtraSnowAlpha);
    }
    if (bg.spellActive != 0) {
        // This is the one step that raises spellAlpha; under other kinds it stays at 0 and the
        // stage background remains visible.
        bg.spellAlpha = std::min(bg.spellAlpha + kSpellFadeStep, kFullAlpha);
        Scroll(bg.scrollB, kSpellLayerSpeed, frameDelta, kFlatScrollLimit);
    }
}

void Extra2(CShooting&, BackgroundState& bg, float frameDelta) {
    if (Scroll(bg.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit)) {
        std::swap(bg.tileNear, bg.tileFar);
    }
}

void StaffRoll(CShooting& play, BackgroundState& bg, float frameDelta) {
    switch (bg.phase) {
        case Unchanged:
        case PhaseOne:
            // Scroll has to come first in the condition: it must run in both phases, whereas the
            // picture change belongs to PhaseOne.
            if (Scroll(bg.scrollA, kStaffRollSpeed, frameDelta, kTileScrollLimit) &&
                bg.phase == PhaseOne) {
                Advance(bg, Picture(bg, 2));
                bg.phase = PhaseTwo;
            }
            if (WeatherDue(bg, kLeafPeriod)) {
                SpawnNextLeaf(play, bg);
            }
            break;
        case PhaseTwo:
            // No weather is spawned from here on. At 30 units per second the last tile takes about
            // 17 seconds to arrive.
            bg.scrollA += kStaffRollSpeed * frameDelta;
            // The last picture stays where it arrived.
            if (bg.scrollA > kTileScrollLimit) {
                bg.scrollA = kTileScrollLimit;
                bg.phase = PhaseThree;
            }
            break;
        default:
            break;
    }
}

using Step = void (*)(CShooting& play, BackgroundState& bg, float frameDelta);

struct KindStep {
    Kind kind;
    Step step;
};

// Searched by kind, so the order is free. A kind without an entry, such as None, keeps its
// background still.
constexpr KindStep kSteps[] = {
    {Kind::Stage1, Stage1}, {Kind::Stage2, Stage2},       {Kind::Stage3, Stage3},
    {Kind::Stage4, Stage4}, {Kind::Stage5, Stage5},       {Kind::Extra1, Extra1},
    {Kind::Extra2, Extra2}, {Kind::StaffRoll, StaffRoll},
};
}  // namespace

void CShooting::BackgroundStep() {
    const Kind kind = background::KindOf(gameMode, stage);
    for (const KindStep& entry : kSteps) {
        if (entry.kind == kind) {
            entry.step(*this, *background, FrameDelta());
            return;
        }
    }
}
