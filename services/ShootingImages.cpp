/*
 * Loads and frees the play scene's images in groups with different lifetimes: those kept for the
 * whole scene, those of one stage, and those of the chosen ship's bomb. Stage and bomb loaders
 * free their old group before picking new files, so they can be called repeatedly. StageRow turns
 * game mode and stage into the row that the image and music tables share.
 */
#include "play/CShooting.h"

#include <string>

#include "platform/Platform.h"
#include "services/ImageTable.h"
#include "services/PlayImageFiles.h"

namespace {
constexpr const char* kBitmapFolder = "BITMAP/";

int LoadBitmap(const std::string& name) {
    return LoadImage((kBitmapFolder + name).c_str(), 0);
}

void Free(int& handle) {
    FreeImage(handle, 0);
    handle = -1;
}
}  // namespace

// Stage 3 of an ordinary mode gives row 2, and stages outside 1..6 fall back to row 0. Stage 1
// gives row 5 in the first extra mode and row 6 in the second; these results are not limited, so
// callers check the range before indexing.
int CShooting::StageRow() const {
    if (gameMode == ModeExtra1) {
        return stage + 4;
    }
    if (gameMode == ModeExtra2) {
        return stage + 5;
    }
    const int row = stage - 1;
    return (row < 0 || row > 5) ? 0 : row;
}

// The five single images are not freed here, unlike the tables, which Fill empties first, so a
// repeated call needs ReleasePlayImages before it.
void CShooting::LoadPlayImages() {
    resultTitleImage = LoadBitmap(playfiles::kResultTitle);
    modeNameImage = LoadBitmap(playfiles::kModeNames);
    smallDigits = LoadBitmap(playfiles::kSmallDigits);
    spellBarImage = LoadBitmap(playfiles::kSpellBar);
    grazeImage = LoadBitmap(playfiles::kGrazeSpark);
    LoadHudImages();
    images->Fill(kBitmapFolder, playfiles::kImages);
    bulletImages->Fill(kBitmapFolder, playfiles::kBulletImages);
    LoadSoundEffects();
}

// Also frees the stage, bomb and player images, which LoadPlayImages does not load.
void CShooting::ReleasePlayImages() {
    for (int* handle :
         {&resultTitleImage, &modeNameImage, &smallDigits, &spellBarImage, &grazeImage}) {
        Free(*handle);
    }
    FreeHudImages();
    FreeStageImages();
    for (int& handle : bombImages) {
        Free(handle);
    }
    FreePlayerImages();
    images->Release();
    bulletImages->Release();
    FreeSoundEffects();
}

void CShooting::FreeStageImages() {
    for (int* handle :
         {&stageSheet, &stageSheet2, &stagePortrait, &bossName, &stageTitle, &musicTitle}) {
        Free(*handle);
    }
}

void CShooting::LoadStageImages() {
    // Freeing comes before the range check, so a rejected row leaves all six handles at -1 instead
    // of showing the previous stage's images.
    FreeStageImages();
    const int row = StageRow();
    // Extra-mode rows go past the tables only for stages the extra modes never have.
    if (row < 0 || row >= playfiles::kStageRowCount) {
        return;
    }
    stageSheet = LoadBitmap(playfiles::kBossSheets[row]);
    stageSheet2 = LoadBitmap(playfiles::kSecondSheets[row]);
    stagePortrait = LoadBitmap(playfiles::kPortraits[row]);
    bossName = LoadBitmap(playfiles::kBossNames[row]);
    stageTitle = LoadBitmap(std::string("system/") + playfiles::kStageTitles[row]);
    musicTitle = LoadBitmap(std::string("MSCTitle/") + playfiles::kStageTitles[row]);
}

// Borrows three of the stage handles for the staff roll; the second sheet, the boss name and the
// stage title stay at -1.
void CShooting::LoadStaffRollImages() {
    FreeStageImages();
    stageSheet = LoadBitmap(playfiles::kStaffRollGlyphs);
    stagePortrait = LoadBitmap(playfiles::kStaffRollPortrait);
    musicTitle = LoadBitmap(std::string("MSCTitle/") + playfiles::kStaffRollMusicTitle);
}

void CShooting::LoadBombImages() {
    for (int& handle : bombImages) {
        Free(handle);
    }
    // An unknown ship keeps its bomb images at -1, as the old ones are already freed.
    if (shipType < 0 || shipType >= playfiles::kShipCount) {
        return;
    }
    for (int i = 0; i < playfiles::kBombImagesPerShip; ++i) {
        bombImages[static_cast<std::size_t>(i)] =
            LoadBitmap(playfiles::kBombImages[shipType * playfiles::kBombImagesPerShip + i]);
    }
}
