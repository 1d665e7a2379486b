// File names of the play scene's images, in the order the game numbers them.
#pragma once

namespace playfiles {

constexpr int kImageCount = 72;
constexpr int kBulletImageCount = 50;
constexpr int kStageRowCount = 7;
constexpr int kPortraitCount = 9;
constexpr int kShipCount = 4;
constexpr int kBombImagesPerShip = 4;

extern const char* const kImages[kImageCount];
extern const char* const kBulletImages[kBulletImageCount];

// Per-stage images by row: stages 1-5, then the two extra modes.
extern const char* const kBossSheets[kStageRowCount];
extern const char* const kSecondSheets[kStageRowCount];
extern const char* const kPortraits[kPortraitCount];
extern const char* const kBossNames[kStageRowCount];
extern const char* const kStageTitles[kStageRowCount];

extern const char* const kBombImages[kShipCount * kBombImagesPerShip];

constexpr const char* kResultTitle = "system/resultStr.dds";
constexpr const char* kModeNames = "title/mode_R.dds";
constexpr const char* kSmallDigits = "number.bmp";
constexpr const char* kSpellBar = "spellBar.bmp";
constexpr const char* kGrazeSpark = "ColShotMini2.dds";

constexpr const char* kStaffRollGlyphs = "system/staffRollStr.dds";
constexpr const char* kStaffRollPortrait = "system/endChara.bmp";
constexpr const char* kStaffRollMusicTitle = "stage8.dds";

}  // namespace playfiles
