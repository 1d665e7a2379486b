/*
 * Decides which background belongs to the current mode and stage, loads its pictures and prepares
 * BackgroundState for the step and drawing code. LoadBackground frees the old pictures, resets the
 * state, then fills it from the kind's row in kSetups. BackgroundChange starts a change sequence
 * by setting the phase, and the spell functions switch the spell-card pictures on and off. The
 * scene's BackgroundState owns the loaded handles, with -1 marking an empty slot.
 */
#include <string>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/background/BackgroundKind.h"
#include "play/background/BackgroundState.h"

namespace background {

Kind KindOf(int gameMode, int stage) {
    switch (gameMode) {
        case CShooting::ModeStaffRoll:
            return Kind::StaffRoll;
        case CShooting::ModeExtra1:
            return Kind::Extra1;
        case CShooting::ModeExtra2:
            return Kind::Extra2;
        default:
            break;
    }
    constexpr Kind kStages[] = {Kind::Stage1, Kind::Stage2, Kind::Stage3, Kind::Stage4,
                                Kind::Stage5};
    // Stages count from 1, so stage 1 reads entry 0. The range test keeps other values out of the
    // table, which needs an entry for each stage up to kLastStage.
    return (stage >= 1 && stage <= CShooting::kLastStage) ? kStages[stage - 1] : Kind::None;
}

}  // namespace background

namespace {
using background::Kind;

constexpr const char* kBitmapFolder = "BITMAP/";
constexpr int kPictureCount = 4;
// Equal to the floor's normal speed in the step code, so the speed-up begins without a jump.
constexpr float kStage3StartSpeed = 58.0f;
constexpr int kFullAlpha = 255;

// One background's starting setup. Pictures not listed are null and leave their slots at -1, as
// slots 2 and 3 do for stage 1. The near and far indices must therefore point at listed pictures.
struct Setup {
    Kind kind;
    const char* pictures[kPictureCount];
    int nearPicture;
    int farPicture;
    int nearFlip;
    int startPhase;
    // The stage's ground seen beyond the floor's far end and below its near end.
    const char* backdrop = nullptr;
};

// Pictures under "BITMAP/" and the first tiles, as picture indices.
constexpr Setup kSetups[] = {
    {Kind::Stage1, {"stage/stage1b.bmp", "system/yuki.dds"}, 0, 0, 0, 0, "stage/stage1g.bmp"},
    {Kind::Stage2,
     {"stage/stage2_1b.bmp", "stage/stage2_2b.bmp", "stage/stage2_3b.bmp", "stage/stage2_4b.bmp"},
     0,
     1,
     0,
     0,
     "stage/stage2g.bmp"},
    {Kind::Stage3,
     {"stage/stage3-1b.bmp", "stage/stage3-2b.bmp", "stage/stage3-3b.bmp"},
     0,
     0,
     1,
     0,
     "stage/stage3g.bmp"},
    {Kind::Stage4, {"stage/stage4-1b.bmp", "stage/stage4-2.dds"}, 0, 0, 0, 0, "stage/stage4g.bmp"},
    {Kind::Stage5,
     {"stage/stage5.bmp", "stage/roadN.dds", "stage/roadW.dds", "stage/shrine.dds"},
     0,
     0,
     0,
     0},
    {Kind::Extra1,
     {"stage/ex1-2b.bmp", "stage/ex2b.bmp", "stage/ex1-1b.dds", "stage/ex1-3b.dds"},
     0,
     0,
     0,
     0,
     "stage/ex1g.bmp"},
    {Kind::Extra2,
     {"stage/yukkuri2-1b.dds", "stage/yukkuri2-2b.dds", "stage/yukkuri1.bmp"},
     0,
     1,
     0,
     0},
    // The staff roll starts already changing.
    {Kind::StaffRoll, {"stage/stf_1b.bmp", "stage/stf_2b.bmp", "stage/stf_3b.bmp"}, 0, 1, 0, 1},
};

constexpr const char* kSpellBase = "stage/stage9-2.bmp";
constexpr const char* kSpellLayer = "stage/stage9-1.dds";

int LoadBitmap(const char* name) {
    return LoadImage((std::string(kBitmapFolder) + name).c_str(), 0);
}

void Free(int& handle) {
    // Also runs for empty slots, so FreeImage gets -1 for those. Resetting the handle afterwards
    // keeps a second call from freeing the same picture twice.
    FreeImage(handle, 0);
    handle = -1;
}

const Setup* SetupOf(Kind kind) {
    for (const Setup& setup : kSetups) {
        if (setup.kind == kind) {
            return &setup;
        }
    }
    return nullptr;
}
}  // namespace

void CShooting::FreeBackground() {
    BackgroundState& bg = *background;
    for (int& handle : bg.pictures) {
        Free(handle);
    }
    Free(bg.spellBase);
    Free(bg.spellLayer);
    Free(bg.backdrop);
    // The tiles are copies of handles held in `pictures`, so they are cleared but not freed again.
    bg.tileNear = -1;
    bg.tileFar = -1;
}

void CShooting::LoadBackground() {
    BackgroundState& bg = *background;
    // Has to come before loading, because the new handles overwrite the old ones and those could
    // then no longer be freed.
    FreeBackground();
    bg.nearFlip = 0;
    bg.farFlip = 0;
    bg.phase = 0;
    bg.toggle = 0;
    bg.scrollA = 0.0f;
    bg.scrollB = 0.0f;
    bg.speed = 0.0f;
    bg.weatherCount = 0;
    bg.weatherVariant = 0;
    bg.dimState = BackgroundState::Normal;
    bg.alpha = kFullAlpha;
    bg.spellActive = 0;
    bg.spellAlpha = 0;

    const Kind kind = background::KindOf(gameMode, stage);
    const Setup* setup = SetupOf(kind);
    if (setup == nullptr) {
        // A kind without a setup ends here with every handle at -1 and the scroll at 0.
        return;
    }
    for (int i = 0; i < kPictureCount; ++i) {
        if (setup->pictures[i] != nullptr) {
            bg.pictures[static_cast<std::size_t>(i)] = LoadBitmap(setup->pictures[i]);
        }
    }
    if (setup->backdrop != nullptr) {
        bg.backdrop = LoadBitmap(setup->backdrop);
    }
    // Copies the handles, so the pictures must be loaded by now.
    bg.tileNear = bg.pictures[static_cast<std::size_t>(setup->nearPicture)];
    bg.tileFar = bg.pictures[static_cast<std::size_t>(setup->farPicture)];
    bg.nearFlip = setup->nearFlip;
    bg.phase = setup->startPhase;
    if (kind == Kind::Stage3) {
        bg.speed = kStage3StartSpeed;
    }
    if (kind == Kind::Extra1) {
        bg.spellBase = LoadBitmap(kSpellBase);
        bg.spellLayer = LoadBitmap(kSpellLayer);
    }
}

// Phase 1 is written whatever the phase was, so calling this again sends a sequence already under
// way back to its start.
void CShooting::BackgroundChange() {
    const bool changingStage = gameMode != ModeExtra2 && (stage == 1 || stage == 2);
    if (gameMode == ModeExtra1 || changingStage) {
        background->phase = 1;
    }
}

void CShooting::StartSpellBackground() {
    background->spellActive = 1;
    // The fade starts from nothing even if an earlier spell left its alpha at 255.
    background->spellAlpha = 0;
}

void CShooting::EndSpellBackground(int keep) {
    // With keep at 0 the stage background returns at once, without a fade, because drawing tests
    // spellActive first. A nonzero value leaves the spell pictures up.
    background->spellActive = keep;
}
