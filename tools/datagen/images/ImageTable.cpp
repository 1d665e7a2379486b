/*
 * Builds the list of pictures to generate, one recipe per output file, and hands it out as a
 * single shared table. Six Add functions append the rows for their area of the game to one
 * TableBuilder; Build runs them in turn and takes the finished vector. Nothing is drawn here: a
 * row only tells the painters and the encoder what to do. Series of files come from loops, often
 * over parallel arrays in which one index must pick the matching name, colour or character.
 */
#include "tools/datagen/images/ImageTable.h"

#include <string>

#include "tools/datagen/images/Cast.h"
#include "tools/datagen/images/LabelTables.h"

namespace imagegen {
namespace {

constexpr FileFormat kDds = FileFormat::Dds;
constexpr FileFormat kKeyed = FileFormat::BmpKeyed;
constexpr FileFormat kOpaque = FileFormat::BmpOpaque;
constexpr FileFormat kAdditive = FileFormat::BmpAdditive;

class TableBuilder {
  public:
    // What variant and variant2 mean depends on the Art. A colour letter such as 'r' is passed as
    // a char and converts to int. The `labels` span stays empty, since these rows have no text
    // cells.
    void Add(std::string path, int w, int h, FileFormat format, Art art, int variant = 0,
             int variant2 = 0, std::string note = {}) {
        recipes_.push_back(
            {std::move(path), w, h, format, art, variant, variant2, {}, std::move(note)});
    }
    // Fixes the art to LabelSheet and stores the accent letter in `variant`. The row keeps only a
    // span, which does not own its cells, so the label arrays must live as long as the table,
    // which is until the program ends.
    void Labels(std::string path, int w, int h, FileFormat format,
                std::span<const LabelCell> labels, int accent, std::string note) {
        recipes_.push_back(
            {std::move(path), w, h, format, Art::LabelSheet, accent, 0, labels, std::move(note)});
    }
    // Moves the rows out and leaves the builder without them, so it is called once, after the last
    // row.
    std::vector<ImageRecipe> Take() { return std::move(recipes_); }

  private:
    std::vector<ImageRecipe> recipes_;
};

// For strips and grids, the canvas must be a whole number of cells: smoke2.BMP is 256 x 256 for 4
// x 4 frames of 64, and bigItem.dds is 80 x 20 for four items of 20.
void AddPlayImages(TableBuilder& t) {
    t.Add("star.dds", 32, 32, kDds, Art::Spark, 'y', 0, "a golden star sparkle");
    t.Add("bigItem.dds", 80, 20, kDds, Art::ItemSheet, 1, 0,
          "large items: life, bomb, big power, full power");
    t.Add("item.dds", 45, 15, kDds, Art::ItemSheet, 0, 0,
          "small items: power, point, bullet point");
    t.Add("getDmgEff.dds", 32, 32, kDds, Art::Spark, 'r', 1, "sparks spiralling from a hit player");
    t.Add("iceBall.bmp", 32, 32, kKeyed, Art::Orb, 'c', kIceOrb, "an ice ball");
    t.Add("smoke2.BMP", 256, 256, kAdditive, Art::SmokeSheet, 0, 0,
          "bullet vanish puff, 4 x 4 frames of 64");
    t.Add("smokeMini.bmp", 128, 32, kAdditive, Art::SmokeSheet, 1, 0, "small puff, 4 frames of 32");
    // One letter is both the end of the file name and the colour: i = 1 gives hitEffb.dds drawn
    // with 'b'. Changing a letter therefore renames the file, here and in the explosion loop
    // below.
    const char* styles = "wbrg";
    for (int i = 0; i < 4; ++i) {
        t.Add(std::string("hitEff") + styles[i] + ".dds", 192, 24, kDds, Art::SparkSheet, styles[i],
              0, "hit spark, 8 frames of 24");
    }
    for (int i = 0; i < 4; ++i) {
        t.Add(std::string("hitEff2") + styles[i] + ".dds", 512, 128, kDds, Art::ExplosionSheet,
              styles[i], 0, "enemy explosion, 8 x 2 frames of 64");
    }
    t.Add("ExpEff.dds", 128, 128, kDds, Art::Ring, kShockRing, 0, "expanding shock ring");
    t.Add("tamar.dds", 32, 32, kDds, Art::Orb, 'r', kOptionOrb, "option of ship 1");
    t.Add("tamag.dds", 32, 32, kDds, Art::Orb, 'g', kOptionOrb, "option of ship 0");
    t.Add("tamap.dds", 32, 32, kDds, Art::Orb, 'p', kOptionOrb, "option of ship 2");
    t.Add("gShot.dds", 128, 32, kDds, Art::GhostOrbSheet, 0, 0,
          "ghost option of ship 3, 4 frames of 32");
    // Names and letters are matched by index, so both lists must keep the same order: index 2
    // pairs blueSp.dds with 'b'. The loop stops at 4, before the string's closing zero.
    const char* spheres[] = {"redSp.dds", "greenSp.dds", "blueSp.dds", "purpleSp.dds"};
    const char sphereColours[] = "rgbp";
    for (int i = 0; i < 4; ++i) {
        t.Add(spheres[i], 45, 45, kDds, Art::SpiritSphere, sphereColours[i], 0,
              "spirit flame escort");
    }
    // FairySheet also serves the dolls and the twins. The cell size changes with the set: 32 here,
    // 50 for dolls and big fairies, 60 for twins.
    t.Add("fairymini.bmp", 96, 128, kKeyed, Art::FairySheet, kSmallFairies, 0,
          "small fairies: 3 frames x 4 rows of 32");
    t.Add("bossDot/dolls2.dds", 150, 100, kDds, Art::FairySheet, kDolls, 0,
          "wind-up doll turrets: 3 frames x 2 rows of 50");
    t.Add("enemy1.bmp", 96, 32, kKeyed, Art::CrowSheet, 0, 0, "crow spirit, 3 frames of 32");
    t.Add("enemy2r.bmp", 32, 32, kKeyed, Art::Spinner, 'r', 0, "spinning pinwheel spirit");
    t.Add("enemy2b.bmp", 32, 32, kKeyed, Art::Spinner, 'b', 0, "spinning pinwheel spirit");
    t.Add("enemy2w.bmp", 32, 32, kKeyed, Art::Spinner, 'w', 0, "spinning pinwheel spirit");
    t.Add("smokeEnemy.dds", 128, 64, kDds, Art::WispSheet, 'w', 0, "wisp, 4 x 2 frames of 32");
    t.Add("smokeEnemyG.dds", 128, 64, kDds, Art::WispSheet, 'g', 0,
          "green wisp, 4 x 2 frames of 32");
    t.Add("smokeEnemyR.dds", 128, 64, kDds, Art::WispSheet, 'r', 0, "red wisp, 4 x 2 frames of 32");
    t.Add("yukkuri.bmp", 144, 288, kKeyed, Art::MochiSheet, 0, 0,
          "mochi creatures: 3 frames x 6 rows of 48");
    t.Add("bossDot/fairyB.bmp", 150, 100, kKeyed, Art::FairySheet, kBigFairies, 0,
          "big fairies: 3 frames x 2 rows of 50");
    t.Add("bossDot/twinA.dds", 180, 240, kDds, Art::FairySheet, kTwinLeft, 0,
          "fifth sub-boss, left twin: 3 frames x 4 rows of 60");
    t.Add("bossDot/twinB.dds", 180, 240, kDds, Art::FairySheet, kTwinRight, 0,
          "fifth sub-boss, right twin: 3 frames x 4 rows of 60");
    t.Add("effCircle2.dds", 128, 128, kDds, Art::Ring, kRuneRing, 0, "rune ring");
    t.Labels("spellWarning.bmp", 256, 32, kKeyed, SpellWarningLabels(), 'm', "spell card banner");
    t.Add("base.bmp", 336, 116, kKeyed, Art::Platform, 0, 0, "the stage-3 boss's rolling stage");
    t.Add("light.dds", 128, 32, kDds, Art::LightSheet, 0, 0, "sweeping light, 4 frames of 32");
    t.Add("wingCircle.dds", 200, 200, kDds, Art::WingBurst, 0, 0, "wing flash of a declaration");
    t.Add("fether1.dds", 32, 32, kDds, Art::Feather, 0, 0, "white feather");
    t.Add("fether2.dds", 32, 32, kDds, Art::Feather, 1, 0, "grey feather");
    t.Labels("string.dds", 53, 28, kDds, NoticeLabels(), 'y',
             "extend and power-up labels, 53 x 14 rows");
    t.Add("blueEye.dds", 385, 385, kDds, Art::EyeSigil, 0, 0, "great blue sigil");
    t.Add("ougi.dds", 256, 144, kDds, Art::Fan, 0, 0, "the first extra boss's folding fan");
    // Files count from 1 but the variant counts from 0: i = 0 writes cloud1.dds and i = 6 writes
    // cloud7.dds.
    for (int i = 0; i < 7; ++i) {
        t.Add("cloud" + std::to_string(i + 1) + ".dds", 160, 160, kDds, Art::Cloud, i, 0,
              "cloud and fog puff");
    }
    t.Add("rizare4.dds", 128, 128, kDds, Art::Ring, kPetalRing, 0, "revival flower ring");
    t.Add("rizare2.dds", 128, 128, kDds, Art::Ring, kSoftRing, 0, "revival halo");
    t.Add("bossOption.dds", 32, 32, kDds, Art::Orb, 'y', kBossLight, "boss orbiting light");
    t.Add("mgCir.dds", 160, 160, kDds, Art::MagicCircle, 0, 0, "the fifth boss's magic circle");
    t.Add("mgCir4.dds", 128, 128, kDds, Art::MagicCircle, 1, 0, "sub-boss magic circle");
    t.Add("effdark.dds", 51, 51, kDds, Art::ChargeGlow, 0, 0, "dark charge glow");
    t.Add("efflight.dds", 51, 51, kDds, Art::ChargeGlow, 1, 0, "light charge glow");
    t.Add("darkExp.dds", 128, 128, kDds, Art::Ring, kDarkRing, 0, "dark ring");
    t.Add("system/yuki.dds", 29, 29, kDds, Art::Snowflake, 0, 0, "snowflake");
    t.Add("system/konohaR.dds", 29, 29, kDds, Art::Leaf, 'r', 0, "red maple leaf");
    t.Add("system/konohaG.dds", 29, 29, kDds, Art::Leaf, 'g', 0, "green leaf");
    t.Add("system/konohaY.dds", 29, 29, kDds, Art::Leaf, 'y', 0, "yellow ginkgo leaf");
}

// A row has no field for direction, so the way a shot faces is fixed by its recipe and the note
// only records it. The colour strips hold eight square cells, so 80 x 10 means cells of 10.
void AddBulletImages(TableBuilder& t) {
    t.Add("ColShotMini.dds", 80, 10, kDds, Art::BulletSheet, 0, 0,
          "small bullets, 8 colours of 10");
    t.Add("laser.bmp", 192, 640, kKeyed, Art::LaserSheet, 0, 0, "laser beam, 4 cells of 48 x 640");
    t.Add("laserBall.bmp", 64, 64, kKeyed, Art::Orb, 'c', kLaserOrb, "laser source orb");
    t.Add("ColShot.dds", 128, 16, kDds, Art::BulletSheet, 1, 0, "middle bullets, 8 colours of 16");
    t.Add("ColShotMid.dds", 128, 16, kDds, Art::BulletSheet, 2, 0,
          "sliding bullets, 8 colours of 16");
    t.Add("needle.dds", 38, 8, kDds, Art::Needle, 0, 0, "player needle, points right");
    const char shots[] = "rgbm";
    // The index doubles as the shape in variant2: r, g, b and m get shapes 0 to 3, and the teal
    // shot below continues with 4. Reordering the letters would change their shapes.
    for (int i = 0; i < 4; ++i) {
        t.Add(std::string("fshot") + shots[i] + ".dds", 32, 32, kDds, Art::PlayerShot, shots[i], i,
              "player shot, points up");
    }
    t.Add("diaShotL.dds", 32, 32, kDds, Art::Diamond, 1, 0, "long diamond shot, points up");
    t.Add("fshott.dds", 32, 32, kDds, Art::PlayerShot, 't', 4, "teal player shot, points up");
    t.Add("gShotSphere.dds", 32, 32, kDds, Art::Orb, 'y', kPlainOrb, "charge particle");
    t.Add("hankon.dds", 32, 32, kDds, Art::Seal, 0, 0, "seal mark");
    // The first list chooses the colour and the second spells the file name, so they must stay in
    // step: i = 7 takes 'o' and writes starShotO.dds.
    const char stars[] = "wbrgycmo";
    const char* starNames[] = {"W", "B", "R", "G", "Y", "C", "M", "O"};
    for (int i = 0; i < 8; ++i) {
        t.Add(std::string("starShot") + starNames[i] + ".dds", 20, 20, kDds, Art::Star, stars[i], 0,
              "star bullet");
    }
    t.Add("slashChip.dds", 48, 48, kDds, Art::Mine, 0, 0, "mine bullet");
    t.Add("circleExp.dds", 192, 192, kDds, Art::BurstSheet, 0, 0, "mine burst, 4 x 4 frames of 48");
    t.Add("blueSphere.dds", 16, 16, kDds, Art::Orb, 'b', kPlainOrb, "blue sphere bullet");
    t.Add("pinkSphere.dds", 32, 32, kDds, Art::Orb, 'm', kPlainOrb, "pink sphere bullet");
    t.Add("spearBlue.dds", 64, 16, kDds, Art::Spear, 'b', 0, "blue spear, points right");
    t.Add("spearEff.dds", 64, 64, kDds, Art::Spark, 'c', 2, "spear flash");
    const char dust[] = "brg";
    const char* dustNames[] = {"B", "R", "G"};
    for (int i = 0; i < 3; ++i) {
        t.Add(std::string("starDust") + dustNames[i] + ".dds", 64, 64, kDds, Art::Star, dust[i], 1,
              "large star bullet");
    }
    t.Add("diaShot.dds", 32, 32, kDds, Art::Diamond, 0, 0, "diamond shot");
    t.Add("iceChipMini4.dds", 17, 13, kDds, Art::Chip, 'c', 1, "ice shard, points right");
    // The order differs from that of the star bullets, so an index does not carry over: 3 is 'o'
    // here but 'g' there.
    const char chips[] = "brgocmyp";
    const char* chipNames[] = {"B", "R", "G", "O", "C", "M", "Y", "P"};
    for (int i = 0; i < 8; ++i) {
        t.Add(std::string("colChip") + chipNames[i] + ".dds", 17, 13, kDds, Art::Chip, chips[i], 0,
              "rice bullet, points right");
    }
    t.Add("laserWeb.dds", 640, 31, kDds, Art::LaserGuide, 0, 0, "laser guide line, points right");
    t.Add("laserSpear.dds", 127, 31, kDds, Art::Spear, 'c', 1, "laser spear, points right");
    const char knives[] = "rgb";
    const char* knifeNames[] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        t.Add(std::string("knife") + knifeNames[i] + ".dds", 23, 11, kDds, Art::Knife, knives[i], 0,
              "knife bullet, points right");
    }
    t.Add("circleExp3.dds", 64, 64, kDds, Art::Blast, 0, 0, "exploding bullet blast");
    t.Add("exp_wa.dds", 64, 64, kDds, Art::WarningRing, 0, 0, "exploding bullet warning");
    t.Add("chain.dds", 31, 23, kDds, Art::ChainLink, 0, 0, "chain link");
    t.Add("thickLasar.dds", 192, 480, kDds, Art::ThickLaser, 0, 0, "the great laser");
}

// The first loop runs over seven rows: 0 to 4 are stages 1 to 5, and 5 and 6 are the extra stages.
// `rows`, `bosses` and `sizes` share that index, so a boss moved to another row must take its size
// along.
void AddStageImages(TableBuilder& t) {
    const char* rows[] = {"1", "2", "3", "4", "5", "Ex1", "Ex2"};
    const int bosses[] = {kKohaku, kKasumi, kSuzu, kHotaru, kKagura, kAmane, kOmochi};
    const int sizes[][2] = {{384, 480}, {384, 480}, {384, 480}, {384, 480},
                            {480, 384}, {520, 600}, {288, 96}};
    for (int r = 0; r < 7; ++r) {
        const std::string row = rows[r];
        const Art sheet = r == 6 ? Art::MochiBossSheet : Art::BossSheet;
        t.Add("bossDot/boss" + row + ".dds", sizes[r][0], sizes[r][1], kDds, sheet, bosses[r], 0,
              "boss sprite sheet");
    }
    t.Add("bossDot/boss1Sub.dds", 165, 180, kDds, Art::SubBossSheet, kMomiji, 0,
          "sub-boss sheet, 55 x 60 cells");
    t.Add("bossDot/boss2Sub.dds", 384, 480, kDds, Art::AfterImageSheet, kKasumi, 0,
          "after-images of boss 2");
    // For TurretSheet the variant is the cell size in pixels, not a character, and must agree with
    // the canvas: 3 x 42 = 126 and 2 x 42 = 84.
    t.Add("bossDot/boss3Sub.dds", 126, 84, kDds, Art::TurretSheet, 42, 0,
          "turrets of boss 3, 3 x 2 of 42");
    t.Add("bossDot/boss4Sub.dds", 165, 180, kDds, Art::SubBossSheet, kMai, 0,
          "fourth sub-boss, 55 x 60 cells");
    t.Add("bossDot/boss5Sub.dds", 190, 150, kDds, Art::BossWings, kKagura, 0,
          "final-form wings of boss 5");
    t.Add("bossDot/bossEx1Sub.dds", 190, 160, kDds, Art::BossWings, kAmane, 0, "second-form wings");
    t.Add("bossDot/bossEx2Sub.dds", 165, 180, kDds, Art::SubBossSheet, kSagi, 0,
          "sub-boss sheet, 55 x 60 cells");
    t.Add("bossDot/boss6.dds", 192, 192, kDds, Art::BossSheet, kShiori, 0,
          "sixth boss, 3 x 3 frames of 64");
    t.Add("bossDot/bossCF1.dds", 192, 64, kDds, Art::BossSheet, kRei, 0,
          "spell-card boss met in the first extra stage, 3 frames of 64");
    // Files are numbered by position in this list, so kShiori gets cutin8.dds and kRei gets
    // cutin9.dds. An id inserted earlier would shift the ones after it.
    const int cutIns[] = {kKohaku, kKasumi, kSuzu,   kHotaru, kKagura,
                          kAmane,  kOmochi, kShiori, kRei};
    for (int i = 0; i < 9; ++i) {
        t.Add("face/cutin" + std::to_string(i + 1) + ".dds", 256, 400, kDds, Art::CutIn, cutIns[i],
              0, "spell cut-in portrait");
    }
    // By boss number, but the second extra boss's keeps its own name.
    const char* names[] = {"system/name1.dds", "system/name2.dds", "system/name3.dds",
                           "system/name4.dds", "system/name5.dds", "system/name6.dds",
                           "system/name7.dds", "system/name8.dds", "system/nameYukkuri.dds"};
    // Label row for each file in `names`. From the sixth file on the orders part: name6.dds takes
    // row 7, name7.dds row 8, name8.dds row 5 and nameYukkuri.dds row 6. Edit the two lists
    // together.
    const int nameRows[] = {0, 1, 2, 3, 4, 7, 8, 5, 6};
    for (int i = 0; i < 9; ++i) {
        t.Labels(names[i], 220, 18, kDds, BossNameLabels(nameRows[i]), 'w',
                 "boss name under the life bar");
    }
    for (int r = 0; r < 7; ++r) {
        const std::string n = std::to_string(r + 1);
        t.Add("system/Stage" + n + ".dds", 58, 238, kDds, Art::StageTitle, r, 0,
              "stage title pieces");
        t.Labels("MSCTitle/Stage" + n + ".dds", 181, 30, kDds, MusicTitleLabels(r), 'w',
                 "music titles: stage track, boss track");
    }
    // This eighth title sheet has no stage title beside it, so it stands outside the loop. Its
    // small s matters, because paths are selected by exact comparison.
    t.Labels("MSCTitle/stage8.dds", 181, 30, kDds, MusicTitleLabels(7), 'w',
             "staff-roll music titles");
    t.Labels("system/staffRollStr.dds", 500, 125, kDds, StaffRollLabels(), 'w', "credit glyphs");
    t.Add("system/endChara.bmp", 256, 128, kKeyed, Art::ChibiIcons, 0, 0,
          "credit faces, 64 x 64 cells");
    // Four colours times four frames give 16 files. The name counts frames from 1 and variant2
    // from 0: s = 1, f = 2 writes reigeki3r.dds with variant2 at 2.
    const char bombs[] = "grmb";
    for (int s = 0; s < 4; ++s) {
        for (int f = 0; f < 4; ++f) {
            t.Add(std::string("reigeki") + std::to_string(f + 1) + bombs[s] + ".dds", 200, 200,
                  kDds, Art::BombFrame, bombs[s], f, "bomb frame");
        }
    }
}

// The label cells are defined elsewhere and must fit the canvas given here: resultStr.dds is 247 x
// 90 for three rows of 30, and chrName.dds is 176 wide for four columns of 44. Another line of
// text needs a larger sheet.
void AddInterface(TableBuilder& t) {
    t.Labels("system/resultStr.dds", 247, 90, kDds, ResultTitleLabels(), 'y',
             "results titles, 247 x 30 rows");
    t.Labels("title/mode_R.dds", 84, 100, kDds, ResultModeLabels(), 'w',
             "mode names, 84 x 20 rows");
    t.Labels("number.bmp", 154, 28, kKeyed, SmallDigitLabels(), 'w', "spell bar digits");
    t.Add("spellBar.bmp", 384, 40, kKeyed, Art::SpellBar, 0, 0, "spell card bar");
    t.Add("ColShotMini2.dds", 64, 8, kDds, Art::BulletSheet, 3, 0, "graze sparks, 8 colours of 8");
    // As large as the title backgrounds but keyed, so that parts of it can be transparent; the
    // opaque format would leave no such parts.
    t.Add("system/back.bmp", 640, 480, kKeyed, Art::HudFrame, 0, 0, "screen frame and score panel");
    t.Labels("system/systemStr.dds", 70, 264, kDds, PanelLabels(), 'c', "panel labels and icons");
    t.Labels("system/systemNum.dds", 200, 20, kDds, PanelDigitLabels(), 'c', "panel digits");
    t.Add("system/title1_WH.dds", 230, 170, kDds, Art::PanelLogo, 1, 0, "panel logo, first half");
    t.Add("system/title2_WH.dds", 230, 170, kDds, Art::PanelLogo, 2, 0, "panel logo, second half");
    t.Add("HPBar.bmp", 271, 14, kKeyed, Art::LifeBar, 0, 0, "boss life bar: empty and full rows");
    t.Add("system/bossBar.dds", 340, 48, kDds, Art::BossBarFrame, 0, 0,
          "frame behind the boss life bar");
    t.Add("title/cross.dds", 64, 64, kDds, Art::Mark, 0, 0, "lock cross");
    t.Labels("system/contStr.dds", 110, 139, kDds, PauseLabels(), 'w', "pause and continue texts");
    t.Add("system/contBox.dds", 150, 120, kDds, Art::PanelBox, 1, 0, "pause and continue box");
    t.Add("system/pauseBack.bmp", 328, 366, kOpaque, Art::PanelBox, 0, 0, "pause backdrop");
    t.Add("system/kaiwa_Back_WH.bmp", 620, 135, kKeyed, Art::DialogueBox, 0, 0,
          "dialogue text box");
    t.Add("title/back.bmp", 640, 480, kOpaque, Art::TitleBackground, 0, 0, "title background");
    t.Add("title/load.bmp", 640, 480, kOpaque, Art::TitleBackground, 1, 0, "loading picture");
    t.Add("title/back2.bmp", 640, 480, kOpaque, Art::TitleBackground, 2, 0, "selection background");
    t.Add("title/titleCur.dds", 32, 32, kDds, Art::Cursor, 0, 0, "menu cursor");
    t.Labels("title/titleStr.dds", 192, 210, kDds, TitleMenuLabels(), 'c',
             "menu entries and screen titles");
    // The index is the piece number itself, with no shift to 0. Piece 5 is 208 x 84 and the others
    // 150 x 150. A shadow has its piece's size, an R in its name and variant2 at 1, as in
    // tLogo5R.dds.
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        t.Add("title/tLogo" + n + ".dds", i == 5 ? 208 : 150, i == 5 ? 84 : 150, kDds,
              Art::TitleLogoPiece, i, 0, "title logo piece");
        t.Add("title/tLogo" + n + "R.dds", i == 5 ? 208 : 150, i == 5 ? 84 : 150, kDds,
              Art::TitleLogoPiece, i, 1, "title logo piece shadow");
    }
    // In the additive format, transparent parts turn black, and black adds nothing to the picture
    // underneath.
    t.Add("title/ring_BK.bmp", 480, 480, kAdditive, Art::TitleRing, 0, 0, "title ring");
    t.Add("title/titleChr.dds", 640, 480, kDds, Art::TitlePicture, 0, 0, "title character picture");
    t.Labels("title/keycon.dds", 256, 300, kDds, KeyConfigLabels(), 'c',
             "settings and key configuration sheet");
    const int players[] = {kMidori, kAkane, kShion, kYuu};
    for (int i = 0; i < 4; ++i) {
        t.Add("title/chrSel" + std::to_string(i + 1) + ".bmp", 220, 345, kOpaque, Art::SelectCard,
              players[i], 0, "character card");
    }
    t.Labels("title/selModeStr.dds", 147, 136, kDds, ModeNameLabels(), 'y',
             "mode names, 147 x 34 rows");
    t.Labels("title/subShotStr.dds", 132, 200, kDds, SubtitleLabels(), 'w',
             "character subtitles, 132 x 50 rows");
    t.Labels("title/chrName.dds", 176, 265, kDds, CharacterNameLabels(), 'c',
             "character names, 44 x 265 columns");
    t.Add("title/modeCur.dds", 31, 28, kDds, Art::Cursor, 1, 0, "mode arrows up and down");
    t.Add("title/title_BK.dds", 640, 33, kDds, Art::ScrollBand, 0, 0, "scrolling band");
    t.Add("title/modeBox_BK.dds", 194, 44, kDds, Art::PanelBox, 2, 0, "mode name box");
    t.Add("title/modeClear.dds", 80, 40, kDds, Art::Mark, 1, 0, "cleared stamp");
}

// Dialogue rows number speakers times kExpressionCount, so a new speaker or expression adds its
// files without a new row here.
void AddPortraits(TableBuilder& t) {
    for (CastId id : kSpeakers) {
        for (int e = 0; e < kExpressionCount; ++e) {
            // The file name is built from the character's id text and the expression number, so
            // changing that text renames the files. The note spells out numbers 0 to 4 by hand and
            // must follow the expression order.
            t.Add(std::string("face/") + CastStyle(id).id + "_" + std::to_string(e) + ".dds", 300,
                  420, kDds, Art::DialoguePortrait, id, e,
                  "dialogue portrait (0 normal, 1 happy, 2 surprised, 3 angry, 4 sad)");
        }
    }
    // The player code names its files by ship number 1..4.
    for (int s = 0; s < 4; ++s) {
        // s goes into variant as a CastId without a lookup, so the four players must be numbered 0
        // to 3 in ship order. The title cards in AddInterface name their ids instead.
        const std::string n = std::to_string(s + 1);
        t.Add("jiki/jiki" + n + ".dds", 256, 192, kDds, Art::ShipSheet, s, 0,
              "player ship: 4 frames x 3 rows (straight, right, left) of 64");
        t.Add("jiki/result" + n + ".bmp", 640, 480, kOpaque, Art::ResultPicture, s, 0,
              "results panel and staff-roll closing picture");
        t.Add("jiki/face" + n + ".dds", 256, 400, kDds, Art::CutIn, s, 0, "player portrait");
    }
    // The numbers have a gap: 4 to 7 get no row. Each number is both file name and variant, so 8
    // writes EndBG8.bmp and asks for ending 8.
    for (int n : {0, 1, 2, 3, 8, 9, 10, 11}) {
        t.Add("ending/EndBG" + std::to_string(n) + ".bmp", 640, 480, kOpaque, Art::EndingPicture, n,
              0, "ending picture");
    }
}

// Layers that let something show through, such as the mist and the islands, are DDS so that they
// keep their alpha. Pictures that fill their whole area are opaque BMP. Backdrops set their own
// size, unlike the floor tiles.
void AddBackgrounds(TableBuilder& t) {
    // Covers the usual floor row, 512 x 512 with variant2 at 0. The ground-only pictures need
    // variant2 at 1 and call Add directly.
    auto tile = [&](const char* path, FileFormat format, Terrain terrain, const char* note) {
        t.Add(path, 512, 512, format, Art::FloorTile, terrain, 0, note);
    };
    tile("stage/stage1b.bmp", kOpaque, kMaplePath, "stage 1 floor: maple path");
    // Each stage's ground alone, seen beyond the far end of its tilted floor.
    const Terrain grounds[] = {kMaplePath, kMarshWater, kGorgeRock, kNightForest};
    // These terrains also serve as floor tiles; variant2 is what differs. g = 1 draws stage2g.bmp
    // from kMarshWater with 1, while stage2_1b.bmp uses the same terrain with 0.
    for (int g = 0; g < 4; ++g) {
        t.Add("stage/stage" + std::to_string(g + 1) + "g.bmp", 512, 512, kOpaque, Art::FloorTile,
              grounds[g], 1, "stage ground beyond the floor");
    }
    tile("stage/stage2_1b.bmp", kOpaque, kMarshWater, "stage 2 floor: misty marsh");
    tile("stage/stage2_2b.bmp", kOpaque, kMarshLilies, "stage 2 floor: lily pads");
    tile("stage/stage2_3b.bmp", kOpaque, kBoardwalk, "stage 2 floor: boardwalk");
    tile("stage/stage2_4b.bmp", kOpaque, kHeronPond, "stage 2 floor: heron pond");
    tile("stage/stage3-1b.bmp", kOpaque, kGorgeRock, "stage 3 floor: gorge road");
    tile("stage/stage3-2b.bmp", kOpaque, kGorgeBridge, "stage 3 floor: bridge");
    tile("stage/stage3-3b.bmp", kOpaque, kGorgeStation, "stage 3 floor: the puppet stage's yard");
    tile("stage/stage4-1b.bmp", kOpaque, kNightForest, "stage 4 floor: night cedar forest");
    tile("stage/stage4-2.dds", kDds, kNightMist, "stage 4 mist layer");
    t.Add("stage/stage5.bmp", 640, 480, kOpaque, Art::Backdrop, kShrineSky, 0, "stage 5 backdrop");
    t.Add("stage/roadW.dds", 408, 480, kDds, Art::Backdrop, kShrineRoad, 0,
          "stage 5 shrine road strip");
    t.Add("stage/roadN.dds", 243, 480, kDds, Art::Backdrop, kShrineLanterns, 0,
          "stage 5 lantern glow strip");
    t.Add("stage/shrine.dds", 272, 170, kDds, Art::Backdrop, kRoadHaze, 0,
          "stage 5 haze at the far end of the road");
    tile("stage/ex1-2b.bmp", kOpaque, kSnowfield, "first extra floor: snowfield");
    t.Add("stage/ex1g.bmp", 512, 512, kOpaque, Art::FloorTile, kSnowfield, 1,
          "first extra ground beyond the floor");
    t.Add("stage/ex2b.bmp", 480, 480, kOpaque, Art::Backdrop, kSkyBelow, 0,
          "first extra sky under the islands");
    tile("stage/ex1-1b.dds", kDds, kSnowIslands, "first extra floor: snow islands");
    tile("stage/ex1-3b.dds", kDds, kSnowIslandsHigh, "first extra floor: high islands");
    t.Add("stage/stage9-2.bmp", 640, 480, kOpaque, Art::Backdrop, kAurora, 0,
          "spell card background");
    t.Add("stage/stage9-1.dds", 480, 480, kDds, Art::Backdrop, kPetalStream, 0, "spell card layer");
    tile("stage/yukkuri2-1b.dds", kDds, kMochiMeadow, "second extra floor: mochi meadow");
    tile("stage/yukkuri2-2b.dds", kDds, kMochiClouds, "second extra floor: cloud meadow");
    t.Add("stage/yukkuri1.bmp", 640, 480, kOpaque, Art::Backdrop, kMochiSky, 0, "second extra sky");
    tile("stage/stf_1b.bmp", kOpaque, kThawPath, "staff roll floor: thawing path");
    tile("stage/stf_2b.bmp", kOpaque, kSpringMeadow, "staff roll floor: spring meadow");
    tile("stage/stf_3b.bmp", kOpaque, kBlossomPath, "staff roll floor: blossom path");
}

// The call order is the order in which images are listed and written, and so decides which failing
// file is met first. Paths are not checked for duplicates: two rows with one path would go to the
// same file, so use each path once.
std::vector<ImageRecipe> Build() {
    TableBuilder t;
    AddPlayImages(t);
    AddBulletImages(t);
    AddStageImages(t);
    AddInterface(t);
    AddPortraits(t);
    AddBackgrounds(t);
    return t.Take();
}

}  // namespace

// Built on the first call and kept until the program ends; the language runs this initialisation
// once even with several threads. Later calls return the same table, so references to its rows
// stay valid.
const std::vector<ImageRecipe>& ImageTable() {
    static const std::vector<ImageRecipe> table = Build();
    return table;
}

}  // namespace imagegen
