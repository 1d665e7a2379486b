// One generated file: where it goes, its size, its format and what to draw.
#pragma once

#include <span>
#include <string>

#include "tools/datagen/images/ImageEncoder.h"
#include "tools/datagen/images/Text.h"

namespace imagegen {

// The drawing recipe. Files that differ only in colour, size or character
// share a recipe and differ in `variant` (and `variant2`).
enum class Art {
    // bullets and shots
    BulletSheet,  // variant: 0 plain, 1 ringed, 2 faint, 3 graze spark
    Orb,          // variant: colour letter, variant2: OrbStyle
    Star,         // variant: colour letter, variant2: 1 = large dust star
    Chip,         // variant: colour letter, variant2: 1 = ice
    Knife,        // variant: colour letter
    PlayerShot,   // variant: colour letter, variant2: shape
    Diamond,      // variant: 1 = long
    Needle,
    Spear,  // variant: colour letter
    LaserSheet,
    LaserGuide,
    ThickLaser,
    ChainLink,
    Mine,
    BurstSheet,
    Blast,
    WarningRing,
    GhostOrbSheet,
    Seal,
    // effects
    SparkSheet,      // variant: colour letter
    ExplosionSheet,  // variant: colour letter
    SmokeSheet,
    Ring,  // variant: RingStyle
    WingBurst,
    EyeSigil,
    MagicCircle,  // variant: 0 boss circle, 1 small circle
    ChargeGlow,   // variant: 0 dark, 1 light
    Cloud,        // variant: index 0..6
    Snowflake,
    Leaf,       // variant: colour letter
    Feather,    // variant: 0..1
    BombFrame,  // variant: colour letter, variant2: frame 0..3
    Fan,
    LightSheet,
    Spark,
    // sprites
    ShipSheet,        // variant: CastId
    BossSheet,        // variant: CastId
    AfterImageSheet,  // variant: CastId
    MochiBossSheet,
    SubBossSheet,  // variant: CastId (55 x 60 cells)
    TurretSheet,   // variant: cell size
    BossWings,     // variant: CastId
    FairySheet,    // variant: FairySet
    MochiSheet,
    CrowSheet,
    Spinner,       // variant: colour letter
    WispSheet,     // variant: colour letter
    SpiritSphere,  // variant: colour letter
    Platform,
    // portraits and pictures
    DialoguePortrait,  // variant: CastId, variant2: Expression
    CutIn,             // variant: CastId
    SelectCard,        // variant: CastId
    ResultPicture,     // variant: CastId
    TitlePicture,
    ChibiIcons,
    EndingPicture,  // variant: ending number
    // backgrounds
    FloorTile,  // variant: Terrain
    Backdrop,   // variant: Backdrop id
    // interface
    LabelSheet,  // the cells in `labels`; variant: glow colour letter
    ItemSheet,   // variant: 0 small items, 1 large items
    HudFrame,
    LifeBar,
    BossBarFrame,
    DialogueBox,
    PanelBox,        // variant: 0 pause back, 1 continue box, 2 mode box
    Cursor,          // variant: 0 menu cursor, 1 mode arrows
    Mark,            // variant: 0 cross, 1 clear stamp
    TitleLogoPiece,  // variant: piece 1..5, variant2: 1 = shadow
    TitleRing,
    TitleBackground,  // variant: 0 title, 1 loading, 2 selection
    ScrollBand,
    PanelLogo,   // variant: half 1 or 2
    StageTitle,  // variant: stage row
    SpellBar,
};

// One text cell of a label sheet.
struct LabelCell {
    int x, y, w, h;
    const char* text;
    // 0 menu, 1 panel, 2 headline, 3 small, 4 vertical name, 5 subtitle
    int style;
};

struct ImageRecipe {
    std::string path;  // under BITMAP/
    int width = 0;
    int height = 0;
    FileFormat format = FileFormat::Dds;
    Art art = Art::Orb;
    int variant = 0;
    int variant2 = 0;
    std::span<const LabelCell> labels;
    std::string note;
};

}  // namespace imagegen
