// Bullets read on every background. The field is rendered with the real
// pictures, the weather and the front layers over it; then every enemy bullet
// image and every player shot is tried at every place of it (measure in
// FieldContrast.h), and the field is searched for shapes that could pass for
// a bullet.
#include <gtest/gtest.h>

#include <algorithm>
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
// Player shots are drawn faint on purpose, a third or a fifth opaque, so that
// they never hide a bullet; all they can do is lift the field a little, with
// a dark rim pressing it down beside them. A third-opaque or added shot holds
// 1.6, enough for a stream of them to be seen at a glance. A shot drawn a
// fifth opaque cannot pass about 1.7 even on a flat field at the ceiling's
// light, and the field's own texture takes some of that, so it holds 1.25;
// one the colour of the field under it measures 1.0.
constexpr double kShotContrast = 1.6;
constexpr double kFaintShotContrast = 1.25;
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

bool Decode(const char* file, platform::PixelImage& image) {
    const std::string path = std::string(ZENTARI_GAME_FOLDER) + "/BITMAP/" + file;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (!platform::DecodeDds(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                             image)) {
        ADD_FAILURE() << "cannot read " << path;
        return false;
    }
    return true;
}

std::vector<Sprite> Load(std::span<const BulletFile> files) {
    std::vector<Sprite> sprites;
    for (const BulletFile& file : files) {
        platform::PixelImage image;
        if (!Decode(file.path, image)) {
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

struct ShotFile {
    const char* path;
    const char* use;
    int drawAlpha;
    Blend blend;
    double scale;
    // The picture points right and is drawn turned to fly up.
    bool pointsRight;
    double threshold;
};

// Every ship's main shot and its options' shots, with the alpha, blend and
// size they are drawn with (bombs are not shots).
constexpr ShotFile kPlayerShots[] = {
    {"fshotb.dds", "ship 0 main shot", 80, Blend::Alpha, 1.0, false, kShotContrast},
    {"fshotr.dds", "ship 1 main shot", 80, Blend::Alpha, 1.0, false, kShotContrast},
    {"fshotm.dds", "ship 2 main shot", 80, Blend::Alpha, 1.0, false, kShotContrast},
    {"diaShotL.dds", "ship 3 main shot", 80, Blend::Add, 1.0, false, kShotContrast},
    {"diaShot.dds", "ship 3 side shot", 50, Blend::Add, 1.0, false, kFaintShotContrast},
    {"fshotm.dds", "wide, guided and curving option shot", 50, Blend::Alpha, 1.0, false,
     kFaintShotContrast},
    {"fshotg.dds", "missile option shot", 50, Blend::Alpha, 1.0, false, kFaintShotContrast},
    {"fshotm.dds", "option mini laser", 120, Blend::Add, 0.6, false, kShotContrast},
    {"needle.dds", "option needle", 80, Blend::Add, 1.0, true, kShotContrast},
};

// The shot as it lands on the screen: scaled about its centre (nearest pixel)
// and, for a picture that points right, turned a quarter to point up.
std::vector<std::pair<Sprite, double>> LoadShots() {
    std::vector<std::pair<Sprite, double>> sprites;
    for (const ShotFile& file : kPlayerShots) {
        platform::PixelImage image;
        if (!Decode(file.path, image)) {
            continue;
        }
        const int w = file.pointsRight ? image.height : image.width;
        const int h = file.pointsRight ? image.width : image.height;
        Sprite sprite{std::string(file.use) + " (" + file.path + ")",
                      std::max(1, int(w * file.scale + 0.5)),
                      std::max(1, int(h * file.scale + 0.5)),
                      {},
                      file.blend,
                      file.drawAlpha};
        for (int y = 0; y < sprite.height; ++y) {
            for (int x = 0; x < sprite.width; ++x) {
                const int u = std::min(w - 1, int((x + 0.5) / file.scale));
                const int v = std::min(h - 1, int((y + 0.5) / file.scale));
                // Turning right-pointing art to point up: screen (u, v) reads picture (h-1-v, u).
                const int px = file.pointsRight ? image.width - 1 - v : u;
                const int py = file.pointsRight ? u : v;
                sprite.pixels.push_back(image.pixels[std::size_t(py * image.width + px)]);
            }
        }
        sprites.emplace_back(std::move(sprite), file.threshold);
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

// The worst contrast of `sprite` over the field, checked against `threshold`.
double ExpectReadable(const FieldContrast& field, const Sprite& sprite, double threshold,
                      const View& view, float scroll) {
    const readability::Place place = field.WorstBody(sprite, kStep);
    EXPECT_GE(place.contrast, threshold) << sprite.name << " on " << view.name << ", scroll "
                                         << scroll << ", at (" << place.x << ", " << place.y << ")";
    return place.contrast;
}
}  // namespace

TEST_P(BulletReadability, EveryBulletStandsOutEverywhere) {
    const std::vector<Sprite> bullets = Load(kEnemyBullets);
    ASSERT_EQ(bullets.size(), std::size_t{49});
    double worst = 1e9;
    for (float scroll : kScrolls) {
        Hold(scroll);
        const FieldContrast field;
        for (const Sprite& bullet : bullets) {
            worst =
                std::min(worst, ExpectReadable(field, bullet, kBulletContrast, GetParam(), scroll));
        }
    }
    RecordProperty("worstBullet", std::to_string(worst));
}

TEST_P(BulletReadability, EveryPlayerShotStandsOutEverywhere) {
    const auto shots = LoadShots();
    ASSERT_EQ(shots.size(), std::size(kPlayerShots));
    double worst = 1e9;
    for (float scroll : kScrolls) {
        Hold(scroll);
        const FieldContrast field;
        for (const auto& [shot, threshold] : shots) {
            worst = std::min(worst, ExpectReadable(field, shot, threshold, GetParam(), scroll));
        }
    }
    RecordProperty("worstShot", std::to_string(worst));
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
