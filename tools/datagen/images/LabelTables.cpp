/*
 * Holds the layout of every label sheet as tables of cells: x, y, width, height, text and style.
 * The functions at the end hand them out as spans, without copying. Sheets that are the same for
 * everyone are constant arrays, while boss names and music titles depend on a row number and are
 * built on first use by RowFor. A cell's place in its sheet is fixed here, so whatever cuts the
 * sheet up must use the same numbers.
 */
#include "tools/datagen/images/LabelTables.h"

namespace imagegen {
namespace {

constexpr LabelCell kTitleMenu[] = {
    // The main menu's entries are centred in boxes as wide as their text from
    // one left edge, so that they line up and none looks chosen.
    {16, 0, 116, 35, "はじめる", kMenuLabel},  {16, 35, 64, 35, "記録", kMenuLabel},
    {16, 70, 64, 35, "設定", kMenuLabel},      {16, 105, 64, 35, "終了", kMenuLabel},
    {0, 140, 192, 35, "キー設定", kMenuLabel}, {0, 175, 192, 35, "スペルカード", kMenuLabel},
};

// Four rows of 34 pixels, so entry n starts at y 34 * n.
constexpr LabelCell kModeNames[] = {
    {0, 0, 147, 34, "ノーマル", kModeName},
    {0, 34, 147, 34, "ハード", kModeName},
    {0, 68, 147, 34, "エクストラ", kModeName},
    {0, 102, 147, 34, "おもち", kModeName},
};

// The newline splits each text into two lines within one 50-pixel cell, with the shot type above
// and the description below.
constexpr LabelCell kSubtitles[] = {
    {0, 0, 132, 50, "広範囲ショット\n風凧の配達人", kSubtitle},
    {0, 50, 132, 50, "誘導ショット\n紅葉の射手", kSubtitle},
    {0, 100, 132, 50, "高威力ショット\n見習い錬金術師", kSubtitle},
    {0, 150, 132, 50, "幽霊ショット\n灯籠守", kSubtitle},
};

// One column of 44 pixels for each name, written from top to bottom. The x step equals the width,
// so the columns touch without overlapping.
constexpr LabelCell kCharacterNames[] = {
    {0, 0, 44, 265, "椎名ミドリ", kVerticalName},
    {44, 0, 44, 265, "紅葉アカネ", kVerticalName},
    {88, 0, 44, 265, "菫シオン", kVerticalName},
    {132, 0, 44, 265, "氷見ユウ", kVerticalName},
};

constexpr LabelCell kResultModes[] = {
    {0, 0, 84, 20, "ノーマル", kSmallLabel},    {0, 20, 84, 20, "ハード", kSmallLabel},
    {0, 40, 84, 20, "エクストラ", kSmallLabel}, {0, 60, 84, 20, "おもち", kSmallLabel},
    {0, 80, 84, 20, "スタッフ", kSmallLabel},
};

// The 30-pixel rows set the headline size: 30 * 0.82 = 24.6.
constexpr LabelCell kResultTitles[] = {
    {0, 0, 247, 30, "ステージクリア", kHeadline},
    {0, 30, 247, 30, "オールクリア", kHeadline},
    {0, 60, 247, 30, "ゲームオーバー", kHeadline},
};

constexpr LabelCell kNotices[] = {
    {0, 0, 53, 14, "EXTEND!", kSmallLabel},
    {0, 14, 53, 14, "POWER UP", kSmallLabel},
};

// The continue question, the continues left (cell y = 72 - 18 * n), the
// yes/no and pause choices, the cursor and the pause title.
constexpr LabelCell kPause[] = {
    {0, 0, 109, 18, "コンティニュー？", kSmallLabel},
    {0, 18, 45, 18, "はい", kSmallLabel},
    {0, 36, 45, 18, "いいえ", kSmallLabel},
    {64, 18, 45, 13, "残り3", kSmallLabel},
    {64, 36, 45, 13, "残り2", kSmallLabel},
    {64, 54, 45, 13, "残り1", kSmallLabel},
    {0, 68, 106, 19, "一時停止中", kSmallLabel},
    {0, 86, 38, 18, "終了", kSmallLabel},
    {0, 104, 38, 18, "再開", kSmallLabel},
    {48, 103, 12, 12, nullptr, kPointer},
    {0, 122, 62, 17, "PAUSE", kSmallLabel},
};

// The game draws each 70 px label cell at x 390, four pixels left of the
// panel's plate: the text keeps to the cell's right 58 px, inside the plate.
constexpr LabelCell kPanel[] = {
    {10, 0, 58, 24, "ステージ", kPanelLabel},
    {10, 24, 58, 24, "ハイスコア", kPanelLabel},
    {10, 48, 58, 24, "スコア", kPanelLabel},
    {10, 72, 58, 24, "残機", kPanelLabel},
    {10, 96, 58, 24, "霊撃", kPanelLabel},
    {10, 120, 58, 24, "霊力", kPanelLabel},
    {10, 144, 58, 24, "得点", kPanelLabel},
    {10, 168, 58, 24, "グレイズ", kPanelLabel},
    // Shown in the stage row's value place in the extra modes, which have one stage.
    {0, 192, 70, 24, "エクストラ", kPanelLabel},
    {0, 216, 18, 16, nullptr, kLifeIcon},
    {30, 216, 18, 16, nullptr, kBombIcon},
    {0, 240, 70, 24, "MAX", kHeadline},
};

// Digit d starts at x 20 * d and is 17 wide, which leaves a gap of 3 pixels: 7 is at 140. Keep the
// digits in this order and spacing, so that a position can be worked out from the value.
constexpr LabelCell kPanelDigits[] = {
    {0, 0, 17, 20, "0", kBigDigit},   {20, 0, 17, 20, "1", kBigDigit},
    {40, 0, 17, 20, "2", kBigDigit},  {60, 0, 17, 20, "3", kBigDigit},
    {80, 0, 17, 20, "4", kBigDigit},  {100, 0, 17, 20, "5", kBigDigit},
    {120, 0, 17, 20, "6", kBigDigit}, {140, 0, 17, 20, "7", kBigDigit},
    {160, 0, 17, 20, "8", kBigDigit}, {180, 0, 17, 20, "9", kBigDigit},
};

// Digit d starts at x 14 * d with no gap, and the slash follows as if it were digit 10, at 140.
// The word below takes a row of its own, as wide as five digits.
constexpr LabelCell kSmallDigits[] = {
    {0, 0, 14, 14, "0", kSmallDigit},   {14, 0, 14, 14, "1", kSmallDigit},
    {28, 0, 14, 14, "2", kSmallDigit},  {42, 0, 14, 14, "3", kSmallDigit},
    {56, 0, 14, 14, "4", kSmallDigit},  {70, 0, 14, 14, "5", kSmallDigit},
    {84, 0, 14, 14, "6", kSmallDigit},  {98, 0, 14, 14, "7", kSmallDigit},
    {112, 0, 14, 14, "8", kSmallDigit}, {126, 0, 14, 14, "9", kSmallDigit},
    {140, 0, 14, 14, "/", kSmallDigit}, {0, 14, 70, 14, "取得/挑戦", kSmallDigit},
};

// Key configuration and settings: action labels, the keyboard key of each
// action, the pad button icons, the settings labels and values, digits.
constexpr LabelCell kKeyConfig[] = {
    {0, 0, 128, 25, "ショット", kSettingLabel},
    {0, 25, 128, 25, "ボム", kSettingLabel},
    {0, 50, 128, 25, "低速移動", kSettingLabel},
    {0, 75, 128, 25, "ポーズ", kSettingLabel},
    {0, 100, 128, 25, "スキップ", kSettingLabel},
    {0, 125, 128, 25, "初期設定に戻す", kSettingLabel},
    {0, 150, 128, 25, "戻る", kSettingLabel},
    {0, 200, 64, 25, "OFF", kSettingLabel},
    {64, 200, 64, 25, "ON", kSettingLabel},
    {0, 225, 128, 25, "キー設定", kSettingLabel},
    {128, 0, 32, 25, "Z", kKeycap},
    {128, 25, 32, 25, "X", kKeycap},
    {128, 50, 32, 25, "Shift", kKeycap},
    {128, 75, 32, 25, "Esc", kKeycap},
    {128, 100, 32, 25, "S", kKeycap},
    {176, 0, 30, 25, "1", kPadButton},
    {176, 25, 30, 25, "2", kPadButton},
    {176, 50, 30, 25, "4", kPadButton},
    {176, 75, 30, 25, "5", kPadButton},
    {176, 100, 30, 25, "6", kPadButton},
    {208, 0, 30, 25, "3", kPadButton},
    {208, 25, 30, 25, "7", kPadButton},
    {208, 50, 30, 25, "8", kPadButton},
    {208, 75, 30, 25, "10", kPadButton},
    {208, 100, 30, 25, "9", kPadButton},
    {128, 150, 128, 25, "残機数", kSettingLabel},
    {128, 175, 128, 25, "霊撃数", kSettingLabel},
    {128, 200, 128, 25, "ウィンドウ", kSettingLabel},
    {128, 225, 128, 25, "BGM消音", kSettingLabel},
    {128, 250, 128, 25, "効果音量", kSettingLabel},
    {0, 275, 16, 25, "0", kSettingLabel},
    {16, 275, 16, 25, "1", kSettingLabel},
    {32, 275, 16, 25, "2", kSettingLabel},
    {48, 275, 16, 25, "3", kSettingLabel},
    {64, 275, 16, 25, "4", kSettingLabel},
    {80, 275, 16, 25, "5", kSettingLabel},
    {96, 275, 16, 25, "6", kSettingLabel},
    {112, 275, 16, 25, "7", kSettingLabel},
    {128, 275, 16, 25, "8", kSettingLabel},
    {144, 275, 16, 25, "9", kSettingLabel},
    {160, 275, 20, 25, "%", kSettingLabel},
};

constexpr LabelCell kSpellWarning[] = {
    {0, 0, 256, 32, "スペルカード発動", kHeadline},
};

// The credit glyphs: cell (column, row) of the 25 x 25 grid shows one
// letter; the title line, the role words, the big thank-you glyphs and the
// bar under them.
#define GLYPH(column, row, text) \
    { (column) * 25, (row)*25, 25, 25, text, kGlyph }
// Differs from GLYPH only in the style, which selects another font family. ROLE(10, 2, ...) lands
// at x 250, y 50.
#define ROLE(column, row, text) \
    { (column) * 25, (row)*25, 25, 25, text, kRoleGlyph }
// The bar and the 50-pixel glyphs take up the first two grid rows, so the letters start at row 2,
// y 50. Each letter has a cell of its own even when it repeats, and no two entries share a cell.
// The order of the list therefore does not affect the picture; the column and row do.
constexpr LabelCell kStaffRoll[] = {
    {0, 0, 205, 18, "Thank you for playing!", kCreditBar},
    {250, 0, 50, 50, "あ", kBigGlyph},
    {300, 0, 50, 50, "り", kBigGlyph},
    {350, 0, 50, 50, "が", kBigGlyph},
    {400, 0, 50, 50, "と", kBigGlyph},
    {450, 0, 50, 50, "う", kBigGlyph},
    GLYPH(0, 2, "Z"),
    GLYPH(1, 2, "E"),
    GLYPH(2, 2, "N"),
    GLYPH(3, 2, "T"),
    GLYPH(4, 2, "A"),
    GLYPH(5, 2, "R"),
    GLYPH(6, 2, "I"),
    GLYPH(7, 2, "!"),
    ROLE(10, 2, "風"),
    ROLE(11, 2, "花"),
    ROLE(8, 2, "音"),
    ROLE(9, 2, "楽"),
    ROLE(0, 3, "企"),
    ROLE(1, 3, "画"),
    ROLE(2, 3, "脚"),
    ROLE(3, 3, "本"),
    ROLE(4, 3, "総"),
    ROLE(5, 3, "監"),
    ROLE(6, 3, "督"),
    ROLE(8, 3, "画"),
    ROLE(9, 3, "原"),
    ROLE(0, 4, "♪"),
    ROLE(1, 4, "効"),
    ROLE(2, 4, "果"),
    ROLE(3, 4, "音"),
    ROLE(4, 4, "演"),
    ROLE(5, 4, "出"),
    GLYPH(12, 2, "N"),
    GLYPH(13, 2, "N"),
    GLYPH(14, 2, "N"),
    GLYPH(15, 2, "N"),
    GLYPH(16, 2, "I"),
    GLYPH(17, 2, "N"),
    GLYPH(18, 2, "R"),
    GLYPH(19, 2, "I"),
    GLYPH(10, 3, "N"),
    GLYPH(11, 3, "K"),
    GLYPH(12, 3, "A"),
    GLYPH(13, 3, "A"),
    GLYPH(14, 3, "R"),
    GLYPH(15, 3, "K"),
    GLYPH(16, 3, "A"),
    GLYPH(17, 3, "A"),
    GLYPH(18, 3, "A"),
    GLYPH(19, 3, "I"),
};
#undef GLYPH
#undef ROLE

// One row of the table below, from which RowFor makes one name cell and two music cells.
struct BossTitle {
    const char* name;
    const char* stageTrack;
    const char* bossTrack;
};

// The position in this table is the row number that callers pass in. Inserting or moving a row
// changes the numbers of those after it, including row 7, which MusicTitleLabels treats specially.
constexpr BossTitle kBossTitles[] = {
    {"秋風の悪戯妖精　琥珀", "♪ 紅葉坂、雪の予感", "♪ 琥珀色の木枯らし"},
    {"霧沼の白鷺　霞", "♪ 霧の中の灯", "♪ 白鷺は霞に舞う"},
    {"からくり座長　絡繰 鈴", "♪ 峡谷の山道", "♪ 歯車仕掛けの大舞台"},
    {"蛍火の魔女　蛍火 凛", "♪ 夜霧の杉森", "♪ 四つの魂火"},
    {"初雪の神　白雪 神楽", "♪ 参道に雪が降る", "♪ 白き神楽の舞"},
    {"風花の天女　天音", "♪ 風花の空へ", "♪ 天の扇、花の雪"},
    {"もちもちの王　お餅さま", "♪ おもち野原", "♪ 合体！お餅さま"},
    // The bosses met on the way play no tracks of their own.
    {"物語の記録者　栞", "", ""},
    {"高峠の霜兎　霜月 玲", "", ""},
};

// Each row's cells, built once from the table above.
struct RowCells {
    // An array even for a single cell, so that it converts to a span just as the other tables do.
    LabelCell name[1];
    // The stage's track comes first and the boss's second, one above the other in rows of 15
    // pixels.
    LabelCell music[2];
};

// Returns the cells of one boss. The lambda runs only on the first call and fills all rows at
// once; later calls just index the result. The reference stays valid until the program ends.
const RowCells& RowFor(int row) {
    static const RowCells* rows = [] {
        // Must be static: the lambda returns a pointer to it, which would dangle if the array were
        // a plain local.
        static RowCells built[std::size(kBossTitles)];
        for (std::size_t i = 0; i < std::size(kBossTitles); ++i) {
            built[i].name[0] = {0, 0, 220, 18, kBossTitles[i].name, kBossName};
            built[i].music[0] = {0, 0, 181, 15, kBossTitles[i].stageTrack, kMusicTitle};
            built[i].music[1] = {0, 15, 181, 15, kBossTitles[i].bossTrack, kMusicTitle};
        }
        return built;
    }();
    const int count = static_cast<int>(std::size(kBossTitles));
    // A row outside the table falls back to row 0 instead of reading past the end. With nine rows,
    // -1 and 9 both give the first boss, while 8 gives the last.
    return rows[row < 0 || row >= count ? 0 : row];
}

// Has the same two-cell layout as RowCells::music, so it can stand in for a row's tracks.
constexpr LabelCell kStaffRollMusic[] = {
    {0, 0, 181, 15, "♪ 雪解けの道", kMusicTitle},
    {0, 15, 181, 15, "♪ またね、風花", kMusicTitle},
};

}  // namespace

// The array lives as long as the program, so the span may be kept. Its length comes from the
// array, and adding a cell needs no change here. The same holds for the other functions that
// return a constant table.
std::span<const LabelCell> TitleMenuLabels() {
    return kTitleMenu;
}
std::span<const LabelCell> ModeNameLabels() {
    return kModeNames;
}
std::span<const LabelCell> SubtitleLabels() {
    return kSubtitles;
}
std::span<const LabelCell> CharacterNameLabels() {
    return kCharacterNames;
}
std::span<const LabelCell> ResultModeLabels() {
    return kResultModes;
}
std::span<const LabelCell> ResultTitleLabels() {
    return kResultTitles;
}
std::span<const LabelCell> NoticeLabels() {
    return kNotices;
}
std::span<const LabelCell> PauseLabels() {
    return kPause;
}
std::span<const LabelCell> PanelLabels() {
    return kPanel;
}
std::span<const LabelCell> PanelDigitLabels() {
    return kPanelDigits;
}
std::span<const LabelCell> SmallDigitLabels() {
    return kSmallDigits;
}
std::span<const LabelCell> KeyConfigLabels() {
    return kKeyConfig;
}
std::span<const LabelCell> SpellWarningLabels() {
    return kSpellWarning;
}
std::span<const LabelCell> StaffRollLabels() {
    return kStaffRoll;
}
// Gives a span of one cell. Row 7 has no special case here and yields its own name from the table.
std::span<const LabelCell> BossNameLabels(int row) {
    return RowFor(row).name;
}
std::span<const LabelCell> MusicTitleLabels(int row) {
    // Row 7 stands for the staff roll's two tracks here, in place of that row's own entries. The
    // test comes before RowFor, because 7 is also a valid row there and would be returned as it
    // is.
    if (row == 7) {
        return kStaffRollMusic;
    }
    return RowFor(row).music;
}

}  // namespace imagegen
