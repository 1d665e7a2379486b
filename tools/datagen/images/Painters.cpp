#include "tools/datagen/images/Painters.h"

namespace imagegen {

void PaintImage(Canvas& canvas, const ImageSpec& spec, Random& random) {
    switch (spec.art) {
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
            PaintBullet(canvas, spec, random);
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
            PaintEffect(canvas, spec, random);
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
            PaintSprite(canvas, spec, random);
            break;
        case Art::DialoguePortrait:
        case Art::CutIn:
        case Art::SelectCard:
        case Art::ResultPicture:
        case Art::TitlePicture:
        case Art::ChibiIcons:
        case Art::EndingPicture:
            PaintPortrait(canvas, spec, random);
            break;
        case Art::FloorTile:
        case Art::Backdrop:
            PaintBackground(canvas, spec, random);
            break;
        case Art::LabelSheet:
            PaintLabels(canvas, spec, random);
            break;
        default:
            PaintInterface(canvas, spec, random);
            break;
    }
}

Canvas DrawImage(const ImageSpec& spec, std::uint32_t seed) {
    Canvas canvas(spec.width, spec.height);
    Random random = Random::ForFile(seed, spec.path);
    PaintImage(canvas, spec, random);
    return canvas;
}

}  // namespace imagegen
