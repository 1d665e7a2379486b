// Which background the play scene shows: the mode decides first (staff roll,
// the two extra modes), otherwise the stage.
#pragma once

namespace background {

enum class Kind { None, Stage1, Stage2, Stage3, Stage4, Stage5, Extra1, Extra2, StaffRoll };

Kind KindOf(int gameMode, int stage);

// Floor tiles wrap after one tile; stage 5's flat layers and the spell-card layer after one screen.
constexpr float kTileScrollLimit = 512.0f;
constexpr float kFlatScrollLimit = 480.0f;

}  // namespace background
