#include <algorithm>
#include <utility>

#include "play/CShooting.h"
#include "play/background/BackgroundKind.h"

namespace {
using background::kFlatScrollLimit;
using background::Kind;
using background::kTileScrollLimit;

constexpr float kFloorSpeed = 58.0f;
constexpr float kStaffRollSpeed = 30.0f;
constexpr float kNearRoadSpeed = 116.0f;
constexpr float kFarRoadSpeed = 58.0f;
constexpr float kSpellLayerSpeed = 30.0f;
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
    if (scroll > limit) {
        scroll = 0.0f;
        return true;
    }
    return false;
}

// Counts the frame; true on every period-th one.
bool WeatherDue(CShooting& play, int period) {
    if (++play.weatherCount < period) {
        return false;
    }
    play.weatherCount = 0;
    return true;
}

void SpawnNextLeaf(CShooting& play) {
    play.SpawnLeaf(play.weatherVariant);
    play.weatherVariant = (play.weatherVariant + 1) % kLeafColours;
}

// The far picture has reached the near place: it stays there and `next` enters far.
void Advance(CShooting& play, int next) {
    play.tileNear = play.tileFar;
    play.tileFar = next;
}

int Picture(const CShooting& play, int index) {
    return play.bgImages[static_cast<std::size_t>(index)];
}

void Stage1(CShooting& play, float frameDelta) {
    Scroll(play.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit);
    if (play.bgPhase == Unchanged) {
        if (WeatherDue(play, kLeafPeriod)) {
            SpawnNextLeaf(play);
        }
    } else if (WeatherDue(play, kSnowPeriod)) {
        play.SpawnSnow();
    }
}

void Stage2(CShooting& play, float frameDelta) {
    if (Scroll(play.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit)) {
        switch (play.bgPhase) {
            case Unchanged:
                std::swap(play.tileNear, play.tileFar);
                play.bgToggle = (play.bgToggle + 1) % 2;
                break;
            case PhaseOne:
                // The alternation finishes its pair before the third picture comes in.
                if (play.bgToggle == 1) {
                    std::swap(play.tileNear, play.tileFar);
                    play.bgToggle = (play.bgToggle + 1) % 2;
                } else {
                    Advance(play, Picture(play, 2));
                    play.bgPhase = PhaseTwo;
                }
                break;
            case PhaseTwo:
                Advance(play, Picture(play, 3));
                play.bgPhase = PhaseThree;
                break;
            default:
                play.tileNear = play.tileFar;
                break;
        }
    }
    if (WeatherDue(play, kFogPeriod)) {
        play.SpawnFog();
    }
}

void SpeedUpStage3(CShooting& play, float frameDelta) {
    play.bgSpeed = std::min(play.bgSpeed + kStage3Acceleration * frameDelta, kStage3TopSpeed);
}

void Stage3(CShooting& play, float frameDelta) {
    switch (play.bgPhase) {
        case Unchanged:
            if (Scroll(play.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit)) {
                std::swap(play.nearFlip, play.farFlip);
            }
            break;
        case PhaseOne:
            SpeedUpStage3(play, frameDelta);
            if (Scroll(play.scrollA, play.bgSpeed, frameDelta, kTileScrollLimit)) {
                // Mirrored tiles keep alternating until an unmirrored one reaches the near place.
                if (play.farFlip != 0) {
                    std::swap(play.nearFlip, play.farFlip);
                } else {
                    Advance(play, Picture(play, 1));
                    play.nearFlip = 0;
                    play.farFlip = 0;
                    play.bgPhase = PhaseTwo;
                }
            }
            break;
        case PhaseTwo:
            SpeedUpStage3(play, frameDelta);
            if (Scroll(play.scrollA, play.bgSpeed, frameDelta, kTileScrollLimit)) {
                Advance(play, Picture(play, 2));
                play.bgPhase = PhaseThree;
                play.CreateFloorBoss(kStage3BossX, kStage3BossY, play.bgSpeed);
            }
            break;
        case PhaseThree:
            play.bgSpeed =
                std::max(play.bgSpeed - kStage3Acceleration * frameDelta, kStage3ArrivalSpeed);
            // The boss rides on the floor, so it keeps the floor's speed.
            if (play.boss != nullptr) {
                play.boss->speed = static_cast<int>(play.bgSpeed);
            }
            play.scrollA += play.bgSpeed * frameDelta;
            // The boss's tile stays where it arrived.
            if (play.scrollA > kTileScrollLimit) {
                play.scrollA = kTileScrollLimit;
                play.bgPhase = PhaseFour;
            }
            break;
        default:
            break;
    }
    if (WeatherDue(play, kLeafPeriod)) {
        SpawnNextLeaf(play);
    }
}

void Stage4(CShooting& play, float frameDelta) {
    Scroll(play.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit);
    if (WeatherDue(play, kThickFogPeriod)) {
        play.SpawnThickFog();
    }
}

void Stage5(CShooting& play, float frameDelta) {
    Scroll(play.scrollA, kNearRoadSpeed, frameDelta, kFlatScrollLimit);
    Scroll(play.scrollB, kFarRoadSpeed, frameDelta, kFlatScrollLimit);
}

void Extra1(CShooting& play, float frameDelta) {
    if (Scroll(play.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit)) {
        switch (play.bgPhase) {
            case Unchanged:
                break;
            case PhaseOne:
                play.tileFar = Picture(play, 2);
                play.bgPhase = PhaseTwo;
                break;
            case PhaseTwo:
                play.tileNear = Picture(play, 2);
                play.tileFar = Picture(play, 3);
                play.bgPhase = PhaseThree;
                break;
            default:
                play.tileNear = play.tileFar;
                break;
        }
    }
    if (play.bgPhase <= PhaseTwo && WeatherDue(play, kSnowPeriod)) {
        play.SpawnSnowAlpha(kExtraSnowAlpha);
    }
    if (play.spellBgActive != 0) {
        play.spellBgAlpha = std::min(play.spellBgAlpha + kSpellFadeStep, kFullAlpha);
        Scroll(play.scrollB, kSpellLayerSpeed, frameDelta, kFlatScrollLimit);
    }
}

void Extra2(CShooting& play, float frameDelta) {
    if (Scroll(play.scrollA, kFloorSpeed, frameDelta, kTileScrollLimit)) {
        std::swap(play.tileNear, play.tileFar);
    }
}

void StaffRoll(CShooting& play, float frameDelta) {
    switch (play.bgPhase) {
        case Unchanged:
        case PhaseOne:
            if (Scroll(play.scrollA, kStaffRollSpeed, frameDelta, kTileScrollLimit) &&
                play.bgPhase == PhaseOne) {
                Advance(play, Picture(play, 2));
                play.bgPhase = PhaseTwo;
            }
            if (WeatherDue(play, kLeafPeriod)) {
                SpawnNextLeaf(play);
            }
            break;
        case PhaseTwo:
            play.scrollA += kStaffRollSpeed * frameDelta;
            // The last picture stays where it arrived.
            if (play.scrollA > kTileScrollLimit) {
                play.scrollA = kTileScrollLimit;
                play.bgPhase = PhaseThree;
            }
            break;
        default:
            break;
    }
}

using Step = void (*)(CShooting& play, float frameDelta);

struct KindStep {
    Kind kind;
    Step step;
};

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
            entry.step(*this, FrameDelta());
            return;
        }
    }
}
