// The default images: every file the game loads is generated, listed in
// the manifest, loads through the kit at its size, and is drawn the same
// way from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/BmpReader.h"
#include "platform/DdsReader.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tools/datagen/images/ImageGenerator.h"

namespace {

namespace fs = std::filesystem;

// Every image name the game's own tables load, under BITMAP/.
// clang-format off
constexpr const char* kLoadedImages[] = {
    "base.bmp", "bigItem.dds", "blueEye.dds", "blueSp.dds", "blueSphere.dds", "bossOption.dds",
    "chain.dds", "circleExp.dds", "circleExp3.dds", "cloud1.dds", "cloud2.dds", "cloud3.dds",
    "cloud4.dds", "cloud5.dds", "cloud6.dds", "cloud7.dds", "colChipB.dds", "colChipC.dds",
    "colChipG.dds", "colChipM.dds", "colChipO.dds", "colChipP.dds", "colChipR.dds", "colChipY.dds",
    "ColShot.dds", "ColShotMid.dds", "ColShotMini.dds", "ColShotMini2.dds", "darkExp.dds",
    "diaShot.dds", "diaShotL.dds", "effCircle2.dds", "effdark.dds", "efflight.dds", "enemy1.bmp",
    "enemy2b.bmp", "enemy2r.bmp", "enemy2w.bmp", "exp_wa.dds", "ExpEff.dds", "fairymini.bmp",
    "fether1.dds", "fether2.dds", "fshotb.dds", "fshotg.dds", "fshotm.dds", "fshotr.dds",
    "fshott.dds", "getDmgEff.dds", "greenSp.dds", "gShot.dds", "gShotSphere.dds", "hankon.dds",
    "hitEff2b.dds", "hitEff2g.dds", "hitEff2r.dds", "hitEff2w.dds", "hitEffb.dds", "hitEffg.dds",
    "hitEffr.dds", "hitEffw.dds", "HPBar.bmp", "iceBall.bmp", "iceChipMini4.dds", "item.dds",
    "knifeB.dds", "knifeG.dds", "knifeR.dds", "laser.bmp", "laserBall.bmp", "laserSpear.dds",
    "laserWeb.dds", "light.dds", "mgCir.dds", "mgCir4.dds", "needle.dds", "number.bmp", "ougi.dds",
    "pinkSphere.dds", "purpleSp.dds", "redSp.dds", "reigeki1b.dds", "reigeki1g.dds",
    "reigeki1m.dds", "reigeki1r.dds", "reigeki2b.dds", "reigeki2g.dds", "reigeki2m.dds",
    "reigeki2r.dds", "reigeki3b.dds", "reigeki3g.dds", "reigeki3m.dds", "reigeki3r.dds",
    "reigeki4b.dds", "reigeki4g.dds", "reigeki4m.dds", "reigeki4r.dds", "rizare2.dds",
    "rizare4.dds", "slashChip.dds", "smoke2.BMP", "smokeEnemy.dds", "smokeEnemyG.dds",
    "smokeEnemyR.dds", "smokeMini.bmp", "spearBlue.dds", "spearEff.dds", "spellBar.bmp",
    "spellWarning.bmp", "star.dds", "starDustB.dds", "starDustG.dds", "starDustR.dds",
    "starShotB.dds", "starShotC.dds", "starShotG.dds", "starShotM.dds", "starShotO.dds",
    "starShotR.dds", "starShotW.dds", "starShotY.dds", "string.dds", "tamag.dds", "tamap.dds",
    "tamar.dds", "thickLasar.dds", "wingCircle.dds", "yukkuri.bmp", "MSCTitle/Stage1.dds",
    "MSCTitle/Stage2.dds", "MSCTitle/Stage3.dds", "MSCTitle/Stage4.dds", "MSCTitle/Stage5.dds",
    "MSCTitle/Stage6.dds", "MSCTitle/Stage7.dds", "MSCTitle/stage8.dds", "bossDot/boss1.dds",
    "bossDot/boss1Sub.dds", "bossDot/boss2.dds", "bossDot/boss2Sub.dds", "bossDot/boss3.dds",
    "bossDot/boss3Sub.dds", "bossDot/boss4.dds", "bossDot/boss4Sub.dds", "bossDot/boss5.dds",
    "bossDot/boss5Sub.dds", "bossDot/bossEx1.dds", "bossDot/bossEx1Sub.dds", "bossDot/bossEx2.dds",
    "bossDot/bossEx2Sub.dds", "bossDot/boss6.dds", "bossDot/bossCF1.dds", "bossDot/dolls2.dds", "bossDot/fairyB.bmp", "bossDot/twinA.dds",
    "bossDot/twinB.dds", "ending/EndBG0.bmp", "ending/EndBG1.bmp", "ending/EndBG10.bmp",
    "ending/EndBG11.bmp", "ending/EndBG2.bmp", "ending/EndBG3.bmp", "ending/EndBG8.bmp",
    "ending/EndBG9.bmp", "face/cutin1.dds", "face/cutin2.dds", "face/cutin3.dds",
    "face/cutin4.dds", "face/cutin5.dds", "face/cutin6.dds", "face/cutin7.dds", "face/cutin8.dds",
    "face/cutin9.dds", "jiki/face1.dds", "jiki/face2.dds", "jiki/face3.dds", "jiki/face4.dds",
    "jiki/jiki1.dds", "jiki/jiki2.dds", "jiki/jiki3.dds", "jiki/jiki4.dds", "jiki/result1.bmp",
    "jiki/result2.bmp", "jiki/result3.bmp", "jiki/result4.bmp", "stage/ex1-1b.dds",
    "stage/ex1-2b.bmp", "stage/ex1g.bmp", "stage/ex1-3b.dds", "stage/ex2b.bmp", "stage/roadN.dds", "stage/roadW.dds",
    "stage/shrine.dds", "stage/stage1b.bmp", "stage/stage1g.bmp", "stage/stage2_1b.bmp",
    "stage/stage2_2b.bmp", "stage/stage2g.bmp", "stage/stage3g.bmp", "stage/stage4g.bmp",
    "stage/stage2_3b.bmp", "stage/stage2_4b.bmp", "stage/stage3-1b.bmp", "stage/stage3-2b.bmp",
    "stage/stage3-3b.bmp", "stage/stage4-1b.bmp", "stage/stage4-2.dds", "stage/stage5.bmp",
    "stage/stage9-1.dds", "stage/stage9-2.bmp", "stage/stf_1b.bmp", "stage/stf_2b.bmp",
    "stage/stf_3b.bmp", "stage/yukkuri1.bmp", "stage/yukkuri2-1b.dds", "stage/yukkuri2-2b.dds",
    "system/back.bmp", "system/contBox.dds", "system/contStr.dds", "system/endChara.bmp",
    "system/kaiwa_Back_WH.bmp", "system/konohaG.dds", "system/konohaR.dds", "system/konohaY.dds",
    "system/name1.dds", "system/name5.dds", "system/name6.dds", "system/name7.dds",
    "system/name8.dds", "system/nameYukkuri.dds", "system/pauseBack.bmp",
    "system/resultStr.dds", "system/staffRollStr.dds", "system/Stage1.dds", "system/Stage2.dds",
    "system/Stage3.dds", "system/Stage4.dds", "system/Stage5.dds", "system/Stage6.dds",
    "system/Stage7.dds", "system/systemNum.dds", "system/systemStr.dds", "system/title1_WH.dds",
    "system/title2_WH.dds", "system/yuki.dds", "title/back.bmp", "title/back2.bmp",
    "title/chrName.dds", "title/chrSel1.bmp", "title/chrSel2.bmp", "title/chrSel3.bmp",
    "title/chrSel4.bmp", "title/cross.dds", "title/keycon.dds", "title/load.bmp",
    "title/mode_R.dds", "title/modeBox_BK.dds", "title/modeClear.dds", "title/modeCur.dds",
    "title/ring_BK.bmp", "title/selModeStr.dds", "title/subShotStr.dds", "title/title_BK.dds",
    "title/titleCur.dds", "title/titleStr.dds", "title/tLogo1.dds", "title/tLogo1R.dds",
    "title/tLogo2.dds", "title/tLogo2R.dds", "title/tLogo3.dds", "title/tLogo3R.dds",
    "title/tLogo4.dds", "title/tLogo4R.dds", "title/tLogo5.dds", "title/tLogo5R.dds",
};
// clang-format on

std::vector<std::string> ManifestImages() {
    std::ifstream manifest(std::string(ZENTARI_DATA_SOURCE) + "/manifest.txt");
    std::vector<std::string> images;
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        words >> path;
        // The manifest lists other folders too. Dropping the seven characters of the prefix turns
        // BITMAP/title/back.bmp into title/back.bmp, the form used by the table above and by the
        // generator's list. Repeated entries are kept, because a test below counts them.
        if (path.starts_with("BITMAP/")) {
            images.push_back(path.substr(7));
        }
    }
    return images;
}

// A file that cannot be opened gives an empty string and no error, so callers have to notice the
// emptiness themselves.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string InBitmaps(const std::string& path) {
    return std::string(ZENTARI_GAME_FOLDER) + "/BITMAP/" + path;
}

// Decodes a generated file with the kit's own readers.
bool Decode(const std::string& path, platform::PixelImage& image) {
    const std::string bytes = ReadBytes(InBitmaps(path));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The comparison is case-sensitive and everything but a lower-case .dds goes to the bitmap
    // reader, which is how smoke2.BMP ends up there.
    const bool dds = path.ends_with(".dds");
    return dds ? platform::DecodeDds(data, bytes.size(), image)
               : platform::DecodeBmp(data, bytes.size(), image);
}

TEST(GeneratedImages, ManifestListsExactlyTheGeneratedImages) {
    const std::vector<std::string> manifest = ManifestImages();
    const std::set<std::string> listed(manifest.begin(), manifest.end());
    // The set has swallowed repeated lines, so a smaller size than the list's gives them away.
    EXPECT_EQ(listed.size(), manifest.size()) << "an image is listed twice";
    std::set<std::string> generated;
    for (const imagegen::ImageInfo& image : imagegen::ListImages()) {
        // The insertion reports false when the path was already there, which catches two recipes
        // writing the same file.
        EXPECT_TRUE(generated.insert(image.path).second) << "generated twice: " << image.path;
        EXPECT_TRUE(listed.contains(image.path)) << "not in the manifest: " << image.path;
    }
    // The loop above finds images missing from the manifest; this one finds manifest entries that
    // no recipe makes.
    for (const std::string& path : listed) {
        EXPECT_TRUE(generated.contains(path)) << "listed but not generated: " << path;
    }
}

// Checked in one direction only: the manifest may hold images that the table lacks, such as
// title/titleChr.dds. Names must match in case as well.
TEST(GeneratedImages, EveryNameTheGameLoadsIsInTheManifest) {
    const std::vector<std::string> manifest = ManifestImages();
    for (const char* name : kLoadedImages) {
        EXPECT_NE(std::find(manifest.begin(), manifest.end(), name), manifest.end()) << name;
    }
}

// The kit, headless, with the game folder as the working directory.
class KitInGameFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The working directory belongs to the whole process, so it is saved here and put back in
        // TearDown; otherwise later tests would resolve relative paths against the game folder.
        previous_ = fs::current_path();
        fs::current_path(ZENTARI_GAME_FOLDER);
        // Headless mode has to be chosen before the kit starts.
        headless::Enable();
        ASSERT_EQ(PlatformInit(), 0);
        // Pure green, the same key that the test of keyed pictures below looks for in the decoded
        // pixels.
        SetColorKey(0, 255, 0);
    }
    // The test framework calls this even when an assertion in SetUp failed, so the directory is
    // restored in that case too.
    void TearDown() override {
        PlatformEnd();
        fs::current_path(previous_);
    }

  private:
    fs::path previous_;
};

TEST_F(KitInGameFolder, EveryImageLoadsAtItsSize) {
    for (const imagegen::ImageInfo& image : imagegen::ListImages()) {
        // The path is relative on purpose: it is resolved from the game folder, which the fixture
        // made the working directory.
        const std::string path = "BITMAP/" + image.path;
        const int handle = LoadImage(path.c_str(), 0);
        ASSERT_GE(handle, 0) << "cannot load " << path;
        // Zeroed so that a failed size query shows up as a wrong size and not as leftover stack
        // values.
        int width = 0, height = 0;
        EXPECT_TRUE(GetImageSize(handle, &width, &height));
        EXPECT_EQ(width, image.width) << path;
        EXPECT_EQ(height, image.height) << path;
        // Released on each round, so the test never holds the whole set of images at once.
        FreeImage(handle, 0);
    }
}

// Transparent parts of a keyed sprite are exactly the key; no edge pixel may
// blend toward it, or sprites would show green fringes.
TEST(GeneratedImages, KeyedPicturesNeverLeanTowardTheKey) {
    // Pixels are packed as alpha, red, green, blue from the top byte down, so this is opaque pure
    // green.
    constexpr std::uint32_t kKey = 0xFF00FF00;
    // The distance is the sum of the three channel differences from the key. A pixel of 20, 230,
    // 30 is 20 + 25 + 30 = 75 away and counts as leaning; one of 60, 200, 40 is 155 away and
    // passes.
    constexpr int kMinDistance = 90;
    for (const imagegen::ImageInfo& info : imagegen::ListImages()) {
        // Only bitmaps depend on the colour key. Both spellings are needed because one file name
        // ends in upper case.
        if (!info.path.ends_with(".bmp") && !info.path.ends_with(".BMP")) {
            continue;
        }
        platform::PixelImage image;
        ASSERT_TRUE(Decode(info.path, image)) << info.path;
        int leaning = 0;
        for (std::uint32_t p : image.pixels) {
            // Alpha is forced to full before comparing, so a key pixel is recognised whatever its
            // alpha byte holds. Exact key pixels are the transparent parts and are allowed.
            if ((p | 0xFF000000) == kKey) {
                continue;
            }
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (std::abs(r) + std::abs(255 - g) + std::abs(b) < kMinDistance) {
                ++leaning;
            }
        }
        EXPECT_EQ(leaning, 0) << info.path << " has pixels close to the colour key";
    }
}

// The pictures that fade out toward their bottom edge must do so smoothly:
// a row far more transparent than the well covered rows on both sides of it
// shows as a dark line across whatever is drawn behind.
TEST(GeneratedImages, FadedPortraitsHaveNoGapRow) {
    constexpr double kGapRatio = 0.5;
    // Sparse rows (a few petals at the top) may differ that much by chance.
    constexpr double kWellCovered = 0.1;
    // Counts the pictures examined, so that a renamed file cannot slip out of the name filter and
    // leave the test passing with less to check.
    int checked = 0;
    for (const imagegen::ImageInfo& info : imagegen::ListImages()) {
        const bool faded = info.path == "title/titleChr.dds" ||
                           info.path.starts_with("face/cutin") ||
                           info.path.starts_with("jiki/face");
        if (!faded) {
            continue;
        }
        ++checked;
        platform::PixelImage image;
        ASSERT_TRUE(Decode(info.path, image)) << info.path;
        std::vector<double> rowAlpha(std::size_t(image.height), 0.0);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // The top byte is the alpha, so each entry ends up as the summed opacity of one
                // row, from 0 to 255 times the width.
                rowAlpha[std::size_t(y)] += image.pixels[std::size_t(y) * image.width + x] >> 24;
            }
        }
        const double fullRow = 255.0 * image.width;
        // The first and last rows have a neighbour on one side only and are not judged. Writing
        // the bound as y + 1 also keeps the unsigned arithmetic from wrapping when there are no
        // rows.
        for (std::size_t y = 1; y + 1 < rowAlpha.size(); ++y) {
            // The weaker neighbour sets the measure, so a row at the edge of the drawing, with
            // almost nothing on one side, is not taken for a gap. At a width of 256 a full row is
            // 65280 and the threshold 6528; neighbours of 40000 and 30000 give 30000, and the row
            // between them needs at least 15000.
            const double around = std::min(rowAlpha[y - 1], rowAlpha[y + 1]);
            if (around >= fullRow * kWellCovered) {
                EXPECT_GE(rowAlpha[y], around * kGapRatio) << info.path << " row " << y;
            }
        }
    }
    // The title picture, nine cut-ins and four player portraits.
    EXPECT_EQ(checked, 14);
}

// Mean difference, per channel, between a row of one tile and a row of
// another, as they look: colours weighted by their alpha.
double RowDifference(const platform::PixelImage& a, int rowA, const platform::PixelImage& b,
                     int rowB) {
    double sum = 0;
    // Walks the width of the first picture and uses the same columns in the second, which must
    // therefore be at least as wide. Both row numbers must lie inside their pictures.
    for (int x = 0; x < a.width; ++x) {
        const std::uint32_t p = a.pixels[std::size_t(rowA) * a.width + x];
        const std::uint32_t q = b.pixels[std::size_t(rowB) * b.width + x];
        // Weighting by alpha makes two fully transparent pixels equal whatever colours they carry,
        // since neither can be seen.
        const double alphaP = (p >> 24) / 255.0, alphaQ = (q >> 24) / 255.0;
        for (int shift = 0; shift < 24; shift += 8) {
            sum += std::abs(((p >> shift) & 0xFF) * alphaP - ((q >> shift) & 0xFF) * alphaQ);
        }
        // Alpha counts as a fourth channel, scaled to the same 0 to 255 range as the colours;
        // without it, opaque black would match a transparent pixel.
        sum += std::abs(alphaP - alphaQ) * 255;
    }
    // Four values were added per column. Two opaque rows that differ by 8 in one colour channel
    // throughout give 8 / 4 = 2, while opaque black against opaque white gives 765 / 4 = 191.25.
    return sum / (a.width * 4.0);
}

// A stage shows its floor tiles one after another, and flips some of them
// vertically, so any two tiles of a stage must meet at any pair of their ends.
TEST(GeneratedImages, FloorTilesOfAStageJoinWhenScrolledOrFlipped) {
    constexpr double kMaxSeamDifference = 6.0;
    // Tiles are compared only within their own group; pictures of different stages need not meet.
    const std::vector<std::vector<std::string>> stages = {
        {"stage/stage1b.bmp"},
        {"stage/stage2_1b.bmp", "stage/stage2_2b.bmp", "stage/stage2_3b.bmp",
         "stage/stage2_4b.bmp"},
        {"stage/stage3-1b.bmp", "stage/stage3-2b.bmp", "stage/stage3-3b.bmp"},
        {"stage/stage4-1b.bmp"},
        {"stage/ex1-2b.bmp", "stage/ex1-1b.dds", "stage/ex1-3b.dds"},
        {"stage/yukkuri2-1b.dds", "stage/yukkuri2-2b.dds"},
        {"stage/stf_1b.bmp", "stage/stf_2b.bmp", "stage/stf_3b.bmp"},
    };
    for (const std::vector<std::string>& tiles : stages) {
        std::map<std::string, platform::PixelImage> images;
        for (const std::string& tile : tiles) {
            ASSERT_TRUE(Decode(tile, images[tile])) << tile;
            // The fixed size is asserted before the comparisons, because they address row 511
            // directly and rely on equal widths.
            ASSERT_EQ(images[tile].width, 512) << tile;
            ASSERT_EQ(images[tile].height, 512) << tile;
        }
        // Both loops run over the full group, so each tile is also paired with itself. That is
        // what tests a stage with a single tile, whose last row has to meet its own first row. The
        // group of four gives 16 ordered pairs and 48 comparisons.
        for (const std::string& far : tiles) {
            for (const std::string& near : tiles) {
                const platform::PixelImage& a = images[far];
                const platform::PixelImage& b = images[near];
                EXPECT_LT(RowDifference(a, 511, b, 0), kMaxSeamDifference)
                    << far << " then " << near;
                // A vertical flip swaps a tile's first and last rows, so the flipped cases compare
                // like ends: first with first here, last with last below. For a tile paired with
                // itself these two are zero.
                EXPECT_LT(RowDifference(a, 0, b, 0), kMaxSeamDifference)
                    << far << " flipped, " << near;
                EXPECT_LT(RowDifference(a, 511, b, 511), kMaxSeamDifference)
                    << far << ", " << near << " flipped";
            }
        }
    }
}

// A few files of different recipes, drawn into a fresh folder.
class GeneratorRun : public ::testing::Test {
  protected:
    static std::map<std::string, std::string> Run(std::uint32_t seed, const std::string& name) {
        // Per process, so that suites run side by side on one machine do not share it.
        const fs::path folder = fs::temp_directory_path() /
                                ("zentari-images-" + name + "-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process number may have left, so that old
        // files cannot pass for fresh output.
        fs::remove_all(folder);
        std::string error;
        // An expectation and not an assertion, because a fatal assertion cannot be used in a
        // function that returns a value. After a failure the function goes on, and files that were
        // not written come back as empty strings.
        EXPECT_TRUE(imagegen::GenerateImages(folder.string(), seed, kSample, &error)) << error;
        std::map<std::string, std::string> files;
        for (const std::string& path : kSample) {
            files[path] = ReadBytes(folder / path);
        }
        // The bytes are already in memory, so the folder can go before the caller compares
        // anything.
        fs::remove_all(folder);
        return files;
    }

    // The list serves twice: it tells the generator which files to draw and Run which files to
    // read back, so the two cannot drift apart.
    static inline const std::vector<std::string> kSample = {
        "stage/stage2_2b.bmp", "face/pl1_3.dds", "title/keycon.dds",
        "fairymini.bmp",       "cloud4.dds",     "hitEff2r.dds",
    };
};

TEST_F(GeneratorRun, TheSameSeedGivesTheSameBytes) {
    // The two runs get different names and so different folders; neither can read the other's
    // files.
    const auto first = Run(imagegen::kDefaultSeed, "first");
    const auto second = Run(imagegen::kDefaultSeed, "second");
    for (const std::string& path : kSample) {
        // Two runs that both wrote nothing would compare as equal, so emptiness is ruled out
        // first.
        EXPECT_FALSE(first.at(path).empty()) << path;
        EXPECT_EQ(first.at(path), second.at(path)) << path;
    }
}

TEST_F(GeneratorRun, AnotherSeedChangesTheRandomPictures) {
    // The neighbouring seed is enough: a change of one must already alter the pictures drawn with
    // chance.
    const auto usual = Run(imagegen::kDefaultSeed, "usual");
    const auto other = Run(imagegen::kDefaultSeed + 1, "other");
    EXPECT_NE(usual.at("cloud4.dds"), other.at("cloud4.dds"));
    EXPECT_NE(usual.at("stage/stage2_2b.bmp"), other.at("stage/stage2_2b.bmp"));
    // A picture without chance in it stays as it is.
    EXPECT_EQ(usual.at("title/keycon.dds"), other.at("title/keycon.dds"));
}

}  // namespace
