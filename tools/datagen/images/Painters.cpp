/*
 * Turns one recipe into a finished picture. DrawImage makes a canvas of the recipe's size and a
 * generator derived from the seed and the recipe's path, then hands both to PaintImage, which
 * chooses a painter family by the recipe's art. The generator travels by reference, so the
 * family's painter continues one sequence of numbers.
 */
#include "tools/datagen/images/Painters.h"

namespace imagegen {

void PaintImage(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    switch (recipe.art) {
        case Art::BulletSheet:
        case Art::Orb:
        case Art::Star:
        case Art::Chip:
        case Art::Knife:
        case Art::PlayerShot:
        case Art::Diamond:
        case Art::Needle:
        case Art::Spear:
        case Art::LaserSheet:
        case Art::LaserGuide:
        case Art::ThickLaser:
        case Art::ChainLink:
        case Art::Mine:
        case Art::BurstSheet:
        case Art::Blast:
        case Art::WarningRing:
        case Art::GhostOrbSheet:
        case Art::Seal:
            PaintBullet(canvas, recipe, random);
            break;
        case Art::SparkSheet:
        case Art::ExplosionSheet:
        case Art::SmokeSheet:
        case Art::Ring:
        case Art::WingBurst:
        case Art::EyeSigil:
        case Art::MagicCircle:
        case Art::ChargeGlow:
        case Art::Cloud:
        case Art::Snowflake:
        case Art::Leaf:
        case Art::Feather:
        case Art::BombFrame:
        case Art::Fan:
        case Art::LightSheet:
        case Art::Spark:
            PaintEffect(canvas, recipe, random);
            break;
        case Art::ShipSheet:
        case Art::BossSheet:
        case Art::AfterImageSheet:
        case Art::MochiBossSheet:
        case Art::SubBossSheet:
        case Art::TurretSheet:
        case Art::BossWings:
        case Art::FairySheet:
        case Art::MochiSheet:
        case Art::CrowSheet:
        case Art::Spinner:
        case Art::WispSheet:
        case Art::SpiritSphere:
        case Art::Platform:
            PaintSprite(canvas, recipe, random);
            break;
        case Art::DialoguePortrait:
        case Art::CutIn:
        case Art::SelectCard:
        case Art::ResultPicture:
        case Art::TitlePicture:
        case Art::ChibiIcons:
        case Art::EndingPicture:
            PaintPortrait(canvas, recipe, random);
            break;
        case Art::FloorTile:
        case Art::Backdrop:
            PaintBackground(canvas, recipe, random);
            break;
        case Art::LabelSheet:
            PaintLabels(canvas, recipe, random);
            break;
        default:
            // Kinds without a case above land here, so a new Art value that belongs to another
            // family must be listed in its group or it is silently drawn as interface art.
            PaintInterface(canvas, recipe, random);
            break;
    }
}

Canvas DrawImage(const ImageRecipe& recipe, std::uint32_t seed) {
    Canvas canvas(recipe.width, recipe.height);
    // The path is part of the seed: renaming a file changes its random details, while redrawing it
    // under the same path and seed starts from the same sequence.
    Random random = Random::ForFile(seed, recipe.path);
    PaintImage(canvas, recipe, random);
    return canvas;
}

}  // namespace imagegen
