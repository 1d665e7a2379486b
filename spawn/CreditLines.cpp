// Enemy kinds 120-129: the staff roll's credit lines, written in letters
// that sink down the field and can be shot for no score.
#include <span>

#include "enemy/kinds/CEnemyEnd.h"
#include "spawn/SpawnRecipe.h"
#include "spawn/SpawnSlots.h"

namespace spawn {
namespace {
// Spawns lines of text as enemies, one CEnemyEnd for each letter cell. FillCreditLines puts a
// function in slots 120 to 129. The first nine are instances of SpawnCreditLine, which looks up
// its row of kLines, places an optional large portrait cell and then walks the glyphs; the last is
// SpawnTitleLine, which computes its places in a loop. They all go through AddLetter, and all
// offsets are in pixels from the command's x and y.
constexpr int kLetterSpeed = 50;

// A letter sheet and the size, body and toughness of its cells.
struct LetterLook {
    int cellWidth;
    int cellHeight;
    HitRect body;
    int life;
};
constexpr LetterLook kSmallLetter = {25, 25, {11, 11, 21, 21}, 1500};
constexpr LetterLook kPortraitLetter = {64, 64, {20, 20, 44, 44}, 2000};
constexpr LetterLook kTitleLetter = {50, 50, {5, 5, 35, 35}, 2000};
// The body is given inside the cell: here it runs from 15 to 190 of 205 px across and from 2 to 16
// of 18 px down.
constexpr LetterLook kTitleBar = {205, 18, {15, 2, 190, 16}, 6000};

void AddLetter(CShooting& play, int sheet, const LetterLook& look, Position at, int column,
               int row) {
    auto* letter = Create<CEnemyEnd>(play, sheet, look.cellWidth, look.cellHeight, at, look.body, 0,
                                     play.gameMode);
    // A letter that cannot be created is skipped by itself; the caller goes on with the rest of
    // the line.
    if (letter == nullptr) {
        return;
    }
    ApplyStats(*letter, {look.life, kLetterSpeed, 0, 0}, row);
    letter->frameX = column;
    // Appended last, so the enemy list receives a letter whose stats and cell are already set.
    play.enemies.Append(letter);
}

// A small letter: its offset from the line's place and its cell.
struct Glyph {
    // With a line start of (100, -20), the first glyph of kLine0, {10, 0, 10, 2}, lands at (110,
    // -20) and shows column 10 of row 2.
    int dx;
    int dy;
    int column;
    int row;
};
constexpr Glyph kLine0[] = {{10, 0, 10, 2},  {30, 0, 11, 2},  {60, 38, 0, 2},  {85, 38, 1, 2},
                            {110, 38, 2, 2}, {135, 38, 3, 2}, {160, 38, 4, 2}, {185, 38, 5, 2},
                            {210, 38, 6, 2}, {235, 38, 7, 2}};
// Steps of about 15 px are narrower than the 25 px cell, so neighbouring cells overlap. The small
// dy values shift single letters up or down.
constexpr Glyph kLine1[] = {{0, 1, 15, 3},  {15, 0, 16, 3},  {30, 0, 14, 3},
                            {45, 3, 17, 2}, {60, 0, 16, 3},  {75, 0, 12, 2},
                            {90, 0, 12, 3}, {100, 38, 0, 3}, {120, 38, 1, 3}};
constexpr Glyph kLine2[] = {{0, 0, 12, 3},  {17, 0, 19, 3},  {30, 0, 17, 3}, {44, -2, 19, 2},
                            {58, 0, 14, 2}, {100, 38, 9, 3}, {120, 38, 8, 3}};
constexpr Glyph kLine3[] = {{0, 1, 17, 2},   {15, 0, 16, 3},  {30, 0, 12, 2}, {45, 1, 15, 3},
                            {60, -2, 18, 2}, {75, -1, 19, 2}, {89, 0, 14, 2}, {70, 38, 8, 2},
                            {90, 38, 9, 2},  {120, 38, 0, 3}, {140, 38, 1, 3}};
// This line has three rows of letters, at about 0, 38 and 80 px.
constexpr Glyph kLine4[] = {{0, 0, 17, 3},   {14, 0, 14, 2},  {30, 0, 16, 3}, {43, -1, 19, 2},
                            {60, 1, 15, 3},  {74, 0, 18, 3},  {55, 38, 2, 3}, {75, 38, 3, 3},
                            {110, 38, 8, 2}, {130, 38, 9, 2}, {70, 80, 9, 3}, {90, 80, 8, 3},
                            {120, 80, 0, 3}, {140, 80, 1, 3}};
constexpr Glyph kLine5[] = {{0, 0, 15, 2},   {15, 2, 16, 2},  {30, 0, 13, 2}, {45, 2, 19, 3},
                            {60, 3, 17, 2},  {55, 38, 2, 3},  {75, 38, 3, 3}, {110, 38, 1, 4},
                            {130, 38, 2, 4}, {150, 38, 3, 4}, {70, 80, 4, 4}, {90, 80, 5, 4}};
constexpr Glyph kLine6[] = {{0, 1, 15, 3},   {15, 0, 16, 3}, {30, 0, 14, 3}, {45, -2, 15, 2},
                            {60, 0, 19, 3},  {75, 0, 14, 2}, {90, 0, 16, 2}, {105, 0, 16, 3},
                            {100, 48, 9, 3}, {120, 48, 8, 3}};
// The first dx is negative: beside the portrait it gives x + 84 - 10 = x + 74, still 10 px clear
// of the 64 px portrait cell.
constexpr Glyph kLine7[] = {{-10, 0, 17, 3},  {5, 1, 15, 3},   {20, 0, 16, 2},  {35, 0, 14, 2},
                            {50, -1, 19, 2},  {65, 0, 12, 2},  {79, -1, 11, 3}, {105, 0, 18, 3},
                            {120, -1, 18, 2}, {136, 2, 12, 2}, {149, 1, 13, 3}, {164, -1, 10, 3},
                            {179, 2, 17, 3},  {100, 48, 4, 3}, {120, 48, 5, 3}, {140, 48, 6, 3}};
constexpr Glyph kLine8[] = {{0, 0, 14, 2},    {15, 0, 16, 3},   {29, 0, 16, 2},   {45, 0, 12, 2},
                            {59, -1, 18, 3},  {75, 0, 16, 2},   {90, -2, 15, 2},  {130, 0, 13, 2},
                            {145, 2, 0, 4},   {50, 36, 18, 2},  {65, 38, 16, 2},  {80, 36, 11, 3},
                            {95, 36, 19, 2},  {110, 38, 14, 3}, {125, 38, 17, 3}, {165, 38, 14, 2},
                            {180, 38, 16, 3}, {194, 38, 16, 2}, {210, 38, 12, 2}, {223, 37, 18, 3},
                            {238, 38, 16, 2}};

// A line: an optional large letter from the portrait at its place, then the
// small letters, right of the large one when there is one.
struct CreditLine {
    // When this is false, column and row are not read, so the zeros in those entries choose
    // nothing.
    bool portrait;
    int column;
    int row;
    // Only refers to the glyph array, which must outlive the line; the arrays here have static
    // storage.
    std::span<const Glyph> glyphs;
};
// The 64 px portrait cell plus a gap of 20 px.
constexpr int kBesidePortrait = 84;
// Entry n serves enemy kind 120 + n, so the order matters. The portrait columns do not follow it:
// entries 2 and 3 use columns 2 and 1.
constexpr CreditLine kLines[] = {
    {false, 0, 0, kLine0}, {true, 0, 0, kLine1}, {true, 2, 0, kLine2},
    {true, 1, 0, kLine3},  {true, 3, 0, kLine4}, {true, 0, 1, kLine5},
    {true, 1, 1, kLine6},  {true, 2, 1, kLine7}, {false, 0, 0, kLine8},
};

// The line number is a template argument so that each instance has the plain (play, x, y)
// signature a slot takes.
template <int line>
void SpawnCreditLine(CShooting& play, int x, int y) {
    const CreditLine& credit = kLines[line];
    int left = x;
    if (credit.portrait) {
        AddLetter(play, play.stagePortrait, kPortraitLetter, {x, y}, credit.column, credit.row);
        left += kBesidePortrait;
    }
    for (const Glyph& glyph : credit.glyphs) {
        AddLetter(play, play.stageSheet, kSmallLetter, {left + glyph.dx, y + glyph.dy},
                  glyph.column, glyph.row);
    }
}

constexpr int kTitleLetters = 5;
constexpr int kTitleFirstColumn = 5;
constexpr int kTitleBarX = 50;
constexpr int kTitleBarY = 55;

// The last line: five large letters with a bar under them.
void SpawnTitleLine(CShooting& play, int x, int y) {
    for (int i = 0; i < kTitleLetters; ++i) {
        // The cells stand edge to edge: for x = 100, the third letter (i = 2) is at 200 and shows
        // column 7.
        AddLetter(play, play.stageSheet, kTitleLetter, {x + kTitleLetter.cellWidth * i, y},
                  kTitleFirstColumn + i, 0);
    }
    // The bar starts 5 px below the 50 px letters and covers x + 50 to x + 255, so it is not
    // centred under their 250 px.
    AddLetter(play, play.stageSheet, kTitleBar, {x + kTitleBarX, y + kTitleBarY}, 0, 0);
}
}  // namespace

void FillCreditLines(SpawnSlots& slots) {
    slots[120] = SpawnCreditLine<0>;
    slots[121] = SpawnCreditLine<1>;
    slots[122] = SpawnCreditLine<2>;
    slots[123] = SpawnCreditLine<3>;
    slots[124] = SpawnCreditLine<4>;
    slots[125] = SpawnCreditLine<5>;
    slots[126] = SpawnCreditLine<6>;
    slots[127] = SpawnCreditLine<7>;
    slots[128] = SpawnCreditLine<8>;
    slots[129] = SpawnTitleLine;
}

}  // namespace spawn
