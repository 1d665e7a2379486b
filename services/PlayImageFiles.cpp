/*
 * Constant name tables for the play scene's image loaders. ImageTable::Fill loads the first two
 * whole, and a name's position there becomes the number its image is fetched by. The per-stage
 * tables are indexed by CShooting::StageRow, the bomb table by ship type. Names are relative to
 * the folder the loader puts in front, and some carry a subfolder of their own.
 */
#include "services/PlayImageFiles.h"

namespace playfiles {

// Inserting or removing a name in the middle renumbers every image after it. The size is fixed by
// kImageCount: a surplus name fails to compile, but a shortfall leaves null pointers at the end,
// which Fill would pass to std::string.
const char* const kImages[kImageCount] = {
    "star.dds",           "bigItem.dds",        "item.dds",           "getDmgEff.dds",
    "iceBall.bmp",        "smoke2.BMP",         "smokeMini.bmp",      "hitEffw.dds",
    "hitEffb.dds",        "hitEffr.dds",        "hitEffg.dds",        "hitEff2w.dds",
    "hitEff2b.dds",       "hitEff2r.dds",       "hitEff2g.dds",       "ExpEff.dds",
    "tamar.dds",          "tamag.dds",          "tamap.dds",          "gShot.dds",
    "redSp.dds",          "greenSp.dds",        "blueSp.dds",         "purpleSp.dds",
    "fairymini.bmp",      "bossDot/dolls2.dds", "enemy1.bmp",         "enemy2r.bmp",
    "enemy2b.bmp",        "enemy2w.bmp",        "smokeEnemy.dds",     "smokeEnemyG.dds",
    "smokeEnemyR.dds",    "yukkuri.bmp",        "bossDot/fairyB.bmp", "bossDot/twinA.dds",
    "bossDot/twinB.dds",  "effCircle2.dds",     "spellWarning.bmp",   "base.bmp",
    "light.dds",          "wingCircle.dds",     "fether1.dds",        "fether2.dds",
    "string.dds",         "blueEye.dds",        "ougi.dds",           "cloud1.dds",
    "cloud2.dds",         "cloud3.dds",         "cloud4.dds",         "cloud5.dds",
    "cloud6.dds",         "cloud7.dds",         "rizare4.dds",        "rizare2.dds",
    "bossOption.dds",     "mgCir.dds",          "mgCir4.dds",         "effdark.dds",
    "efflight.dds",       "darkExp.dds",        "system/yuki.dds",    "system/konohaR.dds",
    "system/konohaG.dds", "system/konohaY.dds", "bossDot/boss6.dds",  "bossDot/bossCF1.dds",
    "system/name6.dds",   "system/name7.dds",   "face/cutin8.dds",    "face/cutin9.dds",
};

const char* const kBulletImages[kBulletImageCount] = {
    "ColShotMini.dds", "laser.bmp",      "laserBall.bmp",    "ColShot.dds",   "ColShotMid.dds",
    "needle.dds",      "fshotr.dds",     "fshotg.dds",       "fshotb.dds",    "fshotm.dds",
    "diaShotL.dds",    "fshott.dds",     "gShotSphere.dds",  "hankon.dds",    "starShotW.dds",
    "starShotB.dds",   "starShotR.dds",  "starShotG.dds",    "starShotY.dds", "starShotC.dds",
    "starShotM.dds",   "starShotO.dds",  "slashChip.dds",    "circleExp.dds", "blueSphere.dds",
    "pinkSphere.dds",  "spearBlue.dds",  "spearEff.dds",     "starDustB.dds", "starDustR.dds",
    "starDustG.dds",   "diaShot.dds",    "iceChipMini4.dds", "colChipB.dds",  "colChipR.dds",
    "colChipG.dds",    "colChipO.dds",   "colChipC.dds",     "colChipM.dds",  "colChipY.dds",
    "colChipP.dds",    "laserWeb.dds",   "laserSpear.dds",   "knifeR.dds",    "knifeG.dds",
    "knifeB.dds",      "circleExp3.dds", "exp_wa.dds",       "chain.dds",     "thickLasar.dds",
};

// Stage 1 of the first extra mode reads row 5, stage 1 of the second reads row 6.
const char* const kBossSheets[kStageRowCount] = {
    "bossDot/boss1.dds", "bossDot/boss2.dds",   "bossDot/boss3.dds",   "bossDot/boss4.dds",
    "bossDot/boss5.dds", "bossDot/bossEx1.dds", "bossDot/bossEx2.dds",
};

const char* const kSecondSheets[kStageRowCount] = {
    "bossDot/boss1Sub.dds",   "bossDot/boss2Sub.dds", "bossDot/boss3Sub.dds",
    "bossDot/boss4Sub.dds",   "bossDot/boss5Sub.dds", "bossDot/bossEx1Sub.dds",
    "bossDot/bossEx2Sub.dds",
};

// Stage rows reach only the first seven names; the last two files are also entries 70 and 71 of
// kImages.
const char* const kPortraits[kPortraitCount] = {
    "face/cutin1.dds", "face/cutin2.dds", "face/cutin3.dds", "face/cutin4.dds", "face/cutin5.dds",
    "face/cutin6.dds", "face/cutin7.dds", "face/cutin8.dds", "face/cutin9.dds",
};

// The file numbers leave the row order after row 4: row 5 takes name8, while name6 and name7 are
// loaded through kImages.
const char* const kBossNames[kStageRowCount] = {
    "system/name1.dds", "system/name2.dds", "system/name3.dds",       "system/name4.dds",
    "system/name5.dds", "system/name8.dds", "system/nameYukkuri.dds",
};

// Each name is loaded twice, from system/ for the stage title and from MSCTitle/ for the music
// title, so both folders need a file of that name.
const char* const kStageTitles[kStageRowCount] = {
    "Stage1.dds", "Stage2.dds", "Stage3.dds", "Stage4.dds",
    "Stage5.dds", "Stage6.dds", "Stage7.dds",
};

// Four names per ship, ship after ship: ship 2 starts at 2 * 4 = 8 and uses entries 8 to 11.
const char* const kBombImages[kShipCount * kBombImagesPerShip] = {
    "reigeki1g.dds", "reigeki2g.dds", "reigeki3g.dds", "reigeki4g.dds",
    "reigeki1r.dds", "reigeki2r.dds", "reigeki3r.dds", "reigeki4r.dds",
    "reigeki1m.dds", "reigeki2m.dds", "reigeki3m.dds", "reigeki4m.dds",
    "reigeki1b.dds", "reigeki2b.dds", "reigeki3b.dds", "reigeki4b.dds",
};

}  // namespace playfiles
