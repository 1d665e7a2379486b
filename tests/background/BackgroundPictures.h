// The background pictures each stage and mode loads, under "BITMAP/", in
// picture order: what the tests write into their game folders.
#pragma once

#include <string>
#include <vector>

#include "play/CShooting.h"

namespace stagetest {

// The mode decides before the stage does: ModeExtra1 with stage 3 still gives its own four
// pictures, and only a mode without a case of its own reaches the stage switch. Order matters,
// because the tests match position i of the list with slot i of the loaded pictures.
inline std::vector<std::string> BackgroundPictures(int mode, int stage) {
    switch (mode) {
        case CShooting::ModeExtra1:
            return {"stage/ex1-2b.bmp", "stage/ex2b.bmp", "stage/ex1-1b.dds", "stage/ex1-3b.dds"};
        case CShooting::ModeExtra2:
            return {"stage/yukkuri2-1b.dds", "stage/yukkuri2-2b.dds", "stage/yukkuri1.bmp"};
        case CShooting::ModeStaffRoll:
            return {"stage/stf_1b.bmp", "stage/stf_2b.bmp", "stage/stf_3b.bmp"};
        default:
            break;
    }
    switch (stage) {
        case 1:
            return {"stage/stage1b.bmp", "system/yuki.dds"};
        case 2:
            return {"stage/stage2_1b.bmp", "stage/stage2_2b.bmp", "stage/stage2_3b.bmp",
                    "stage/stage2_4b.bmp"};
        case 3:
            return {"stage/stage3-1b.bmp", "stage/stage3-2b.bmp", "stage/stage3-3b.bmp"};
        case 4:
            return {"stage/stage4-1b.bmp", "stage/stage4-2.dds"};
        case 5:
            return {"stage/stage5.bmp", "stage/roadN.dds", "stage/roadW.dds", "stage/shrine.dds"};
        // A stage outside 1 to 5 has no pictures, so a loop over the list does nothing.
        default:
            return {};
    }
}

}  // namespace stagetest
