// Bullets read on every background. The field is rendered with the real
// pictures, the weather and the front layers over it; then every enemy bullet
// image is tried at every place of it (measure in FieldContrast.h), and the
// field is searched for shapes that could pass for a bullet.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "background/FieldContrast.h"
#include "platform/DdsReader.h"
#include "play/background/BackgroundState.h"
#include "player/CJiki.h"
#include "stage/StageScene.h"

namespace stagetest {
namespace {
using readability::Blend;
using readability::FieldContrast;
using readability::Sprite;

// Places tried, every kStep-th pixel across and down.
constexpr int kStep = 6;
// The WCAG ratio every bullet's body holds against the field around it.
constexpr double kBulletContrast = 2.0;
// A background shape counts as a bullet's double when it is a bullet's size
// (6-40 px), lit like a bullet's core and as far above its surroundings.
constexpr int kSpotMinExtent = 6;
constexpr int kSpotMaxExtent = 40;
constexpr double kSpotPeak = 0.5;
constexpr double kSpotContrast = 2.0;

struct BulletFile {
    const char* path;
    int cells;
    Blend blend;
};

// As the game draws them: sheet cells and turned kinds alpha-blended, the
// large stars and the spheres added.
constexpr BulletFile kEnemyBullets[] = {
    {"ColShotMini.dds", 8, Blend::Alpha},  {"ColShot.dds", 8, Blend::Alpha},
    {"ColShotMid.dds", 8, Blend::Alpha},   {"starShotW.dds", 1, Blend::Alpha},
    {"starShotB.dds", 1, Blend::Alpha},    {"starShotR.dds", 1, Blend::Alpha},
    {"starShotG.dds", 1, Blend::Alpha},    {"starShotY.dds", 1, Blend::Alpha},
    {"starShotC.dds", 1, Blend::Alpha},    {"starShotM.dds", 1, Blend::Alpha},
    {"starShotO.dds", 1, Blend::Alpha},    {"starDustB.dds", 1, Blend::Add},
    {"starDustR.dds", 1, Blend::Add},      {"starDustG.dds", 1, Blend::Add},
    {"colChipB.dds", 1, Blend::Alpha},     {"colChipR.dds", 1, Blend::Alpha},
    {"colChipG.dds", 1, Blend::Alpha},     {"colChipO.dds", 1, Blend::Alpha},
    {"colChipC.dds", 1, Blend::Alpha},     {"colChipM.dds", 1, Blend::Alpha},
    {"colChipY.dds", 1, Blend::Alpha},     {"colChipP.dds", 1, Blend::Alpha},
    {"iceChipMini4.dds", 1, Blend::Alpha}, {"knifeR.dds", 1, Blend::Alpha},
    {"knifeG.dds", 1, Blend::Alpha},       {"knifeB.dds", 1, Blend::Alpha},
    {"blueSphere.dds", 1, Blend::Add},     {"pinkSphere.dds", 1, Blend::Add},
};

std::vector<Sprite> Load(std::span<const BulletFile> files) {
    std::vector<Sprite> sprites;
    for (const BulletFile& file : files) {
        const std::string path = std::string(ZENTARI_GAME_FOLDER) + "/BITMAP/" + file.path;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        platform::PixelImage image;
        if (!platform::DecodeDds(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                 image)) {
            ADD_FAILURE() << "cannot read " << path;
            continue;
        }
        const int cell = image.width / file.cells;
        for (int c = 0; c < file.cells; ++c) {
            Sprite sprite{std::string(file.path) + "#" + std::to_string(c),
                          cell,
                          image.height,
                          {},
                          file.blend};
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < cell; ++x) {
                    sprite.pixels.push_back(
                        image.pixels[std::size_t(y * image.width + c * cell + x)]);
                }
            }
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

// One look of a stage's background: the tiles in place and the phase its weather follows.
struct View {
    const char* name;
    int mode;
    int stage;
    int phase;
    int nearPicture;
    int farPicture;
    bool spell;
};

constexpr View kViews[] = {
    {"stage 1, leaves", CShooting::ModeFirst, 1, 0, 0, 0, false},
    {"stage 1, snow", CShooting::ModeFirst, 1, 1, 0, 0, false},
    {"stage 2, reeds and lilies", CShooting::ModeFirst, 2, 0, 0, 1, false},
    {"stage 2, boardwalk and pond", CShooting::ModeFirst, 2, 3, 2, 3, false},
    {"stage 3, road", CShooting::ModeFirst, 3, 0, 0, 0, false},
    {"stage 3, bridge and yard", CShooting::ModeFirst, 3, 4, 1, 2, false},
    {"stage 4", CShooting::ModeFirst, 4, 0, 0, 0, false},
    {"stage 5", CShooting::ModeFirst, 5, 0, 0, 0, false},
    {"first extra, snowfield", CShooting::ModeExtra1, 1, 0, 0, 0, false},
    {"first extra, islands", CShooting::ModeExtra1, 1, 3, 2, 3, false},
    {"first extra, spell card", CShooting::ModeExtra1, 1, 3, 2, 3, true},
    {"second extra", CShooting::ModeExtra2, 1, 0, 0, 1, false},
};

class BulletReadability : public StageScene, public ::testing::WithParamInterface<View> {
  protected:
    BulletReadability() : StageScene(true) {
        folder.LinkFolder("BITMAP", std::string(ZENTARI_GAME_FOLDER) + "/BITMAP");
        Show(GetParam());
    }

    // Brings the view in with its weather drifting, then holds it still.
    void Show(const View& view) {
        Enter(view.mode, view.stage);
        BackgroundState& bg = *Play().background;
        bg.phase = view.phase;
        bg.tileNear = bg.pictures[std::size_t(view.nearPicture)];
        bg.tileFar = bg.pictures[std::size_t(view.farPicture)];
        if (view.spell) {
            Play().StartSpellBackground();
        }
        // Long enough for the weather to fill the field.
        Frames(240);
        Play().frozen = true;
        // Only the background is measured: the ship and its options are not drawn.
        Ship().alpha = 0;
    }

    void Hold(float scroll) {
        Play().background->scrollA = scroll;
        Play().background->scrollB = scroll * 0.9f;
        Frames(1);
    }
};

constexpr float kScrolls[] = {0.0f, 256.0f, 511.0f};

// The worst contrast of the sprites over the field, each checked against the threshold.
double ExpectReadable(const FieldContrast& field, const std::vector<Sprite>& sprites,
                      const View& view, float scroll) {
    double worst = 1e9;
    for (const Sprite& sprite : sprites) {
        const readability::Place place = field.WorstBody(sprite, kStep);
        worst = std::min(worst, place.contrast);
        EXPECT_GE(place.contrast, kBulletContrast)
            << sprite.name << " on " << view.name << ", scroll " << scroll << ", at (" << place.x
            << ", " << place.y << ")";
    }
    return worst;
}
}  // namespace

TEST_P(BulletReadability, EveryBulletStandsOutEverywhere) {
    const std::vector<Sprite> bullets = Load(kEnemyBullets);
    ASSERT_EQ(bullets.size(), std::size_t{49});
    double worst = 1e9;
    for (float scroll : kScrolls) {
        Hold(scroll);
        worst = std::min(worst, ExpectReadable(FieldContrast(), bullets, GetParam(), scroll));
    }
    RecordProperty("worstBullet", std::to_string(worst));
}

TEST_P(BulletReadability, NoBackgroundShapeLooksLikeABullet) {
    for (float scroll : kScrolls) {
        Hold(scroll);
        const FieldContrast field;
        for (const readability::Spot& spot :
             field.BulletLikeSpots(kSpotMinExtent, kSpotMaxExtent, kSpotPeak, kSpotContrast)) {
            ADD_FAILURE() << GetParam().name << ", scroll " << scroll << ": a shape " << spot.extent
                          << " px across at (" << spot.x << ", " << spot.y << ") lit to "
                          << spot.peak;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, BulletReadability, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<View>& param) {
                             std::string name = param.param.name;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace stagetest
