// Drawing through the headless renderer: blending, brightness, the colour
// key, placement of every draw kind, and loading failures.
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/HeadlessKit.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;

// 8x8 in four 4x4 quadrants: red top-left, green-free yellow top-right,
// blue bottom-left, white bottom-right.
std::string QuadrantsBmp() {
    std::vector<std::uint32_t> pixels(64);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            pixels[y * 8 + x] = y < 4 ? (x < 4 ? kRed : kYellow) : (x < 4 ? kBlue : kWhite);
        }
    }
    return BmpFile(8, 8, pixels);
}

// The same picture with its rows stored top first, as a negative height says.
std::string TopRowFirst(const std::string& bottomUp, int width, int height) {
    const std::size_t rowBytes = std::size_t(width * 3 + 3) / 4 * 4;
    std::string file = bottomUp.substr(0, 54);
    const std::uint32_t negative = std::uint32_t(-height);
    for (int i = 0; i < 4; ++i) {
        file[22 + i] = char((negative >> (8 * i)) & 0xFF);
    }
    for (int row = height - 1; row >= 0; --row) {
        file += bottomUp.substr(54 + std::size_t(row) * rowBytes, rowBytes);
    }
    return file;
}

// A 2x1 32-bit DDS with alpha, pixels given as 0xAARRGGBB.
std::string TwoPixelDds(std::uint32_t left, std::uint32_t right) {
    // The masks match the 0xAARRGGBB form of the arguments, so each value can be written as it
    // stands, low byte first.
    DdsLayout layout;
    layout.width = 2;
    layout.height = 1;
    layout.formatFlags = kDdsRgb | kDdsAlphaPixels;
    layout.bitCount = 32;
    layout.masks[0] = 0xFF0000;
    layout.masks[1] = 0xFF00;
    layout.masks[2] = 0xFF;
    layout.masks[3] = 0xFF000000;
    std::string pixels;
    AppendLittle(pixels, left, 4);
    AppendLittle(pixels, right, 4);
    return DdsFile(layout, pixels);
}

void Background(std::uint32_t rgb) {
    // Blend mode and brightness stay set between draws. Without this reset the settings of the
    // previous case would mix into the background and spoil the expected colours.
    SetBlendMode(BlendMode::None, 255);
    SetDrawBrightness(255, 255, 255);
    DrawFilledBox(0, 0, 640, 480, rgb);
}

using DrawingTest = HeadlessKit;

}  // namespace

// Plain copies, turned copies and textured triangles each take their own road
// through SDL, so every mix is checked on all three.
TEST_F(DrawingTest, BlendModesAndBrightnessMixAsTheGameExpects) {
    struct Case {
        const char* name;
        std::uint32_t background;
        std::uint32_t image;
        BlendMode mode;
        int parameter;
        int r, g, b;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"no blending", 0x000000, 0x808080, BlendMode::None, 255, 255, 255, 255, 0x808080},
        {"half alpha", 0x000000, kWhite, BlendMode::Alpha, 128, 255, 255, 255, 0x808080},
        {"quarter alpha red over blue", kBlue, kRed, BlendMode::Alpha, 64, 255, 255, 255, 0x4000BF},
        {"half additive", 0x323232, 0x646464, BlendMode::Add, 128, 255, 255, 255, 0x646464},
        {"full additive saturates", 0x808080, 0xC0C0C0, BlendMode::Add, 255, 255, 255, 255, kWhite},
        {"half brightness", 0x000000, kWhite, BlendMode::None, 255, 128, 128, 128, 0x808080},
        {"brightness per channel", 0x000000, kWhite, BlendMode::None, 255, 255, 0, 0, kRed},
        {"fade to black under alpha", kWhite, kWhite, BlendMode::Alpha, 128, 0, 0, 0, 0x808080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int image = LoadSolid(c.image, 16, 16);
        ASSERT_GT(image, 0);
        ClearScreen();
        Background(c.background);
        SetBlendMode(c.mode, c.parameter);
        SetDrawBrightness(c.r, c.g, c.b);
        DrawImage(100, 100, image, 1);
        DrawImageRotated(208, 108, 1.0, std::numbers::pi / 4, image, 1, 0);
        DrawImageQuad(300, 100, 316, 100, 316, 116, 300, 116, image, 1);
        // Large enough to take the large copies' own ways.
        DrawImageRotated(400, 360, 12.0, std::numbers::pi / 4, image, 1, 0);
        DrawImageRotated(560, 80, 17.0, 0.0, image, 1, 0);
        PresentFrame();
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(108, 108), c.expected)) << "copy";
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(208, 108), c.expected)) << "turned";
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(308, 108), c.expected)) << "triangles";
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(400, 360), c.expected)) << "large turned";
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(560, 80), c.expected)) << "large scaled";
        EXPECT_EQ(headless::PresentedPixel(120, 108), c.background);
    }
}

TEST_F(DrawingTest, ColourKeyIsTransparentOnlyInKeyedDraws) {
    const int image = LoadImageFile("keyed.bmp", BmpFile(2, 1, {kGreen, kWhite}));
    ASSERT_GT(image, 0);
    struct Case {
        const char* name;
        int transparent;
        BlendMode mode;
        int parameter;
        std::uint32_t keyPixel, whitePixel;
    };
    // The background is red. The green key pixel at half strength over it gives 0x7F7F00 when
    // drawn opaque and leaves plain red when keyed; white gives 0xFF7F7F either way.
    const Case cases[] = {
        {"keyed", 1, BlendMode::None, 255, kRed, kWhite},
        {"opaque", 0, BlendMode::None, 255, kGreen, kWhite},
        {"opaque under alpha", 0, BlendMode::Alpha, 128, 0x7F7F00, 0xFF7F7F},
        {"keyed under alpha", 1, BlendMode::Alpha, 128, kRed, 0xFF7F7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Background(kRed);
        SetBlendMode(c.mode, c.parameter);
        DrawImage(10, 10, image, c.transparent);
        PresentFrame();
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(10, 10), c.keyPixel));
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(11, 10), c.whitePixel));
    }

    // The key applies to pictures loaded after it is set.
    SetColorKey(255, 255, 255);
    const int whiteKeyed = LoadImageFile("keyed2.bmp", BmpFile(2, 1, {kGreen, kWhite}));
    Background(kRed);
    DrawImage(10, 10, whiteKeyed, 1);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(10, 10), kGreen);
    EXPECT_EQ(headless::PresentedPixel(11, 10), kRed);
}

// The opaque copy is decoded from the file again on first use; a file gone by
// then leaves the keyed picture, drawn as it is.
TEST_F(DrawingTest, OpaqueUnderAlphaFallsBackToKeyedWhenTheFileIsGoneOrResized) {
    const struct {
        const char* name;
        std::string replacement;
    } changes[] = {
        {"gone.bmp", ""},
        {"resized.bmp", BmpFile(4, 4, std::vector<std::uint32_t>(16, kBlue))},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        const int image = LoadImageFile(change.name, BmpFile(2, 1, {kGreen, kWhite}));
        ASSERT_GT(image, 0);
        // Drawn once, so the keyed texture exists before the file changes.
        SetBlendMode(BlendMode::Alpha, 255);
        DrawImage(10, 10, image, 1);
        folder.Write(change.name, change.replacement);
        Background(kRed);
        SetBlendMode(BlendMode::Alpha, 128);
        DrawImage(10, 10, image, 0);
        PresentFrame();
        EXPECT_EQ(headless::PresentedPixel(10, 10), kRed);
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(11, 10), 0xFF7F7F));
    }
}

TEST_F(DrawingTest, DdsAlphaBlendsPerPixel) {
    const int image = LoadImageFile("half.dds", TwoPixelDds(0x80FFFFFF, 0x00FFFFFF));
    ASSERT_GT(image, 0);
    Background(0x000000);
    // The blend mode is still None from Background, so the mixing comes from the picture's own
    // alpha: 0x80 of white over black gives 0x80, and alpha 0 leaves black exactly.
    DrawImage(0, 0, image, 1);
    PresentFrame();
    EXPECT_TRUE(PixelNear(headless::PresentedPixel(0, 0), 0x808080));
    EXPECT_EQ(headless::PresentedPixel(1, 0), 0x000000u);
}

// A picture with its own alpha, blended at part strength, takes both into account
// at every strength in turn, the same strength twice included.
TEST_F(DrawingTest, OwnAlphaAndBlendStrengthMultiply) {
    const int image = LoadImageFile("halfwhite.dds", TwoPixelDds(0x80FFFFFF, 0xFFFFFFFF));
    ASSERT_GT(image, 0);
    struct Case {
        int strength;
        std::uint32_t half, whole;
    };
    // The two alphas multiply: 128 * 128 / 255 is about 64 = 0x40, and at strength 64 about 32 =
    // 0x20. Going back to 128 after 64 shows that nothing from the weaker draw is left behind.
    const Case cases[] = {{128, 0x404040, 0x808080},
                          {64, 0x202020, 0x404040},
                          {128, 0x404040, 0x808080},
                          {255, 0x808080, kWhite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        Background(0x000000);
        SetBlendMode(BlendMode::Alpha, c.strength);
        DrawImage(0, 0, image, 1);
        // With no turn, a 2x1 picture centred on (11, 10) covers x = 10 and 11 in row 9, so it can
        // be compared pixel for pixel with the plain copy.
        DrawImageRotated(11, 10, 1.0, 0.0, image, 1, 0);
        PresentFrame();
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(0, 0), c.half));
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(1, 0), c.whole));
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(10, 9), c.half));
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(11, 9), c.whole));
    }
}

TEST_F(DrawingTest, CellsMirrorsAndStretchesLandWhereAsked) {
    const int image = LoadImageFile("quadrants.bmp", QuadrantsBmp());
    ASSERT_GT(image, 0);
    Background(0x000000);
    // The top-right cell, and the top row mirrored.
    DrawImageRect(20, 20, 4, 0, 4, 4, image, 1, 0);
    // The top row is red then yellow. Mirrored, yellow covers x = 40 to 43 and red 44 to 47.
    DrawImageRect(40, 20, 0, 0, 8, 4, image, 1, 1);
    // The whole picture stretched to 32x16.
    DrawImageStretched(100, 100, 132, 116, image, 1);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(20, 20), kYellow);
    // The first column past the 4-pixel-wide cell; its neighbours on the sheet must not leak in.
    EXPECT_EQ(headless::PresentedPixel(24, 20), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(41, 21), kYellow);
    EXPECT_EQ(headless::PresentedPixel(46, 21), kRed);
    EXPECT_EQ(headless::PresentedPixel(101, 101), kRed);
    EXPECT_EQ(headless::PresentedPixel(130, 114), kWhite);
    // The right edge given to the stretch is exclusive, so column 132 stays black.
    EXPECT_EQ(headless::PresentedPixel(132, 114), 0x000000u);
}

TEST_F(DrawingTest, RotatedDrawsTurnClockwiseAboutTheirCentreOrPivot) {
    const int image = LoadImageFile("quadrants.bmp", QuadrantsBmp());
    Background(0x000000);
    // A quarter turn clockwise brings the top-left (red) quadrant to the top right.
    DrawImageRotated(100, 100, 2.0, std::numbers::pi / 2, image, 1, 0);
    // Pivot at the picture's corner, no turn: the same as a plain draw at (200, 100).
    DrawImageRotatedPivot(200, 100, 0, 0, 1.0, 0.0, image, 1, 0);
    // The bottom row's cell about its own centre, mirrored.
    DrawImageRectRotated(300, 100, 0, 4, 8, 4, 1.0, 0.0, image, 1, 1);
    PresentFrame();
    // At twice the size the picture covers 92 to 107 both ways. These four points lie one in each
    // quarter of it.
    EXPECT_EQ(headless::PresentedPixel(104, 94), kRed);
    EXPECT_EQ(headless::PresentedPixel(104, 105), kYellow);
    EXPECT_EQ(headless::PresentedPixel(94, 94), kBlue);
    EXPECT_EQ(headless::PresentedPixel(94, 105), kWhite);
    EXPECT_EQ(headless::PresentedPixel(117, 100), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(200, 100), kRed);
    EXPECT_EQ(headless::PresentedPixel(207, 107), kWhite);
    // The cell is 8x4 about (300, 100), so it begins at x = 296. It is blue then white on the
    // sheet, and the mirror puts white on the left.
    EXPECT_EQ(headless::PresentedPixel(297, 99), kWhite);
    EXPECT_EQ(headless::PresentedPixel(302, 99), kBlue);
}

// Copies far larger than the cell, turned, mirrored or only scaled, and reaching past the
// screen's edge, keep every quadrant where a small turned copy puts it.
TEST_F(DrawingTest, LargeTurnedAndScaledDrawsKeepTheirQuadrants) {
    const int image = LoadImageFile("quadrants.bmp", QuadrantsBmp());
    Background(0x000000);
    DrawImageRotated(150, 150, 36.0, std::numbers::pi / 2, image, 1, 0);
    DrawImageRotated(450, 150, 36.0, 0.0, image, 1, 1);
    DrawImageRotated(620, 440, 36.0, 0.0, image, 1, 0);
    PresentFrame();
    struct Probe {
        int x, y;
        std::uint32_t expected;
    };
    const Probe probes[] = {
        // A quarter turn: red top right, yellow bottom right, blue top left, white bottom left.
        {182, 118, kRed},
        {182, 182, kYellow},
        {118, 118, kBlue},
        {118, 182, kWhite},
        {150, 300, 0x000000},
        // Mirrored: yellow top left, red top right, white bottom left, blue bottom right.
        {418, 118, kYellow},
        {482, 118, kRed},
        {418, 182, kWhite},
        {482, 182, kBlue},
        // Only scaled, its corner off screen.
        {590, 410, kRed},
        {630, 410, kYellow},
        {590, 470, kBlue},
        {630, 470, kWhite},
        {470, 440, 0x000000},
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(headless::PresentedPixel(probe.x, probe.y), probe.expected)
            << probe.x << "," << probe.y;
    }
}

// Textured triangles are drawn into a canvas kept between draws, then copied by rows only as
// wide as the triangles: what an earlier draw left in the canvas beside a slanted bar must
// not show again.
TEST_F(DrawingTest, SlantedTrianglesShowNothingBesideThem) {
    const int white = LoadSolid(kWhite, 8, 8);
    const int bar = LoadSolid(kRed, 8, 8);
    Background(0x000000);
    DrawImageQuad(250, 150, 350, 150, 350, 250, 250, 250, white, 1);
    Background(kBlue);
    // 200 by 4, turned an eighth about (300, 200).
    DrawImageQuad(228, 130, 231, 127, 372, 268, 369, 271, bar, 1);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(300, 200), kRed);
    EXPECT_EQ(headless::PresentedPixel(330, 230), kRed);
    // Beside the bar on its rows, where the canvas held the white quad.
    EXPECT_EQ(headless::PresentedPixel(308, 201), kBlue);
    EXPECT_EQ(headless::PresentedPixel(292, 206), kBlue);
    EXPECT_EQ(headless::PresentedPixel(270, 240), kBlue);
}

// The software renderer keeps turned copies: a picture freed and another loaded in
// its place, or one whose file is gone, must still draw its own pixels.
TEST_F(DrawingTest, TurnedCopiesBelongToTheirOwnPicture) {
    const double eighthTurn = std::numbers::pi / 4;
    const int first = LoadSolid(kRed, 16, 16);
    Background(0x000000);
    DrawImageRotated(100, 100, 1.0, eighthTurn, first, 1, 0);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(100, 100), kRed);

    FreeImage(first, 0);
    const int second = LoadSolid(kBlue, 16, 16);
    const int gone = LoadSolid(kYellow, 16, 16);
    DrawImage(300, 300, gone, 1);
    folder.Write("solid-ffff00-16x16.bmp", "");
    Background(0x000000);
    DrawImageRotated(100, 100, 1.0, eighthTurn, second, 1, 0);
    DrawImageRotated(200, 100, 1.0, eighthTurn, first, 1, 0);
    DrawImageRotated(300, 100, 1.0, eighthTurn, gone, 1, 0);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(100, 100), kBlue);
    // The corner of the upright square lies outside the turned one.
    EXPECT_EQ(headless::PresentedPixel(93, 93), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(200, 100), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(300, 100), kYellow);
    EXPECT_EQ(headless::PresentedPixel(293, 93), 0x000000u);
}

// A cell turned about a point far outside it moves by the whole arc; its kept copy must
// still be the size of the cell, not of the circle round the far point.
TEST_F(DrawingTest, ACellTurnedAboutAFarPointLandsOnItsArc) {
    const int image = LoadSolid(kRed, 16, 16);
    constexpr int kReach = 30000;
    Background(0x000000);
    // A thousandth of a turn about a point 30,000 px below: 30 px along the arc.
    DrawImageRotatedPivot(320, 240 + kReach, 8, kReach, 1.0, 0.001, image, 1, 0);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(350, 248), kRed);
    EXPECT_EQ(headless::PresentedPixel(320, 248), 0x000000u);
}

// An angle gone wrong (a zero vector normalised, say) reaches the kit as it is: it
// draws nothing, and the draws after it go on as before.
TEST_F(DrawingTest, TurnsThatAreNotNumbersDrawNothing) {
    const int image = LoadSolid(kRed, 16, 16);
    Background(0x000000);
    for (const double angle : {std::nan(""), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        DrawImageRotated(100, 100, 1.0, angle, image, 1, 0);
    }
    DrawImageRotated(300, 300, 1.0, std::numbers::pi / 4, image, 1, 0);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(100, 100), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(300, 300), kRed);
}

TEST_F(DrawingTest, BmpRowsMayBeStoredEitherWay) {
    const int bottomUp = LoadImageFile("bottomup.bmp", QuadrantsBmp());
    const int topDown = LoadImageFile("topdown.bmp", TopRowFirst(QuadrantsBmp(), 8, 8));
    Background(0x000000);
    DrawImage(10, 10, bottomUp, 1);
    DrawImage(30, 10, topDown, 1);
    PresentFrame();
    for (const int left : {10, 30}) {
        EXPECT_EQ(headless::PresentedPixel(left, 10), kRed) << left;
        EXPECT_EQ(headless::PresentedPixel(left + 7, 10), kYellow) << left;
        EXPECT_EQ(headless::PresentedPixel(left, 17), kBlue) << left;
        EXPECT_EQ(headless::PresentedPixel(left + 7, 17), kWhite) << left;
    }
}

// Pictures turned to every angle hold more copies than the software renderer keeps, so
// the earliest are dropped and made again while later ones share their pages: each must
// still show only its own picture, whole.
TEST_F(DrawingTest, TurnedCopiesSurviveTheirPagesBeingReused) {
    constexpr int kSide = 48;
    constexpr int kAngles = 1024;
    const int red = LoadSolid(kRed, kSide, kSide);
    const int blue = LoadSolid(kBlue, kSide, kSide);
    // More pictures drawn between them fill the pages several times over.
    std::vector<int> fillers;
    for (int side = kSide - 12; side < kSide; ++side) {
        fillers.push_back(LoadSolid(kGreen, side, side));
        fillers.push_back(LoadSolid(kWhite, side, side));
    }
    const auto angle = [](int turn) { return turn * 2.0 * std::numbers::pi / kAngles; };
    for (int turn = 0; turn < kAngles; ++turn) {
        DrawImageRotated(100, 100, 1.0, angle(turn), red, 1, 0);
        for (const int filler : fillers) {
            DrawImageRotated(300, 300, 1.0, angle(turn), filler, 1, 0);
        }
        DrawImageRotated(100, 100, 1.0, angle(turn), blue, 1, 0);
    }
    for (int turn = 0; turn < kAngles; turn += 61) {
        Background(0x000000);
        DrawImageRotated(100, 100, 1.0, angle(turn), red, 1, 0);
        DrawImageRotated(200, 100, 1.0, angle(turn), blue, 1, 0);
        PresentFrame();
        // Inside the circle every turn of the square covers, and beyond its corners.
        for (const auto& [dx, dy] : {std::pair{0, 0}, {22, 0}, {0, -22}, {-15, 15}}) {
            EXPECT_EQ(headless::PresentedPixel(100 + dx, 100 + dy), kRed) << turn;
            EXPECT_EQ(headless::PresentedPixel(200 + dx, 100 + dy), kBlue) << turn;
        }
        EXPECT_EQ(headless::PresentedPixel(100 + 36, 100), 0x000000u) << turn;
        EXPECT_EQ(headless::PresentedPixel(200 - 36, 100 + 2), 0x000000u) << turn;
    }
}

TEST_F(DrawingTest, QuadsAndPolygonsMapTheTextureCorners) {
    const int image = LoadImageFile("quadrants.bmp", QuadrantsBmp());
    Background(0x000000);
    // Corners clockwise from the top-left, here with left and right swapped: a mirror.
    DrawImageQuad(132, 100, 100, 100, 100, 132, 132, 132, image, 1);
    // Two triangles in the screen plane z = 0 covering (200..240, 100..140).
    const auto vertex = [](float x, float y, float u, float v) {
        // Polygon y grows upwards from the bottom of the 480-pixel screen, so screen row 100 is
        // passed as 380. Texture coordinates run from 0 to 1 with v downwards.
        return PolygonVertex{x, 480 - y, 0, u, v, 255, 255, 255, 255};
    };
    // Each triangle lists its own three corners, so the two ends of the shared diagonal appear
    // twice.
    const PolygonVertex square[6] = {vertex(200, 100, 0, 0), vertex(240, 100, 1, 0),
                                     vertex(240, 140, 1, 1), vertex(240, 140, 1, 1),
                                     vertex(200, 140, 0, 1), vertex(200, 100, 0, 0)};
    // The count is in triangles, not in vertices.
    DrawPolygons(square, 2, image, 1);
    PresentFrame();
    // The quad is 32 pixels wide, 16 to a quarter. The swapped corners put yellow on the left and
    // red on the right.
    EXPECT_EQ(headless::PresentedPixel(104, 104), kYellow);
    EXPECT_EQ(headless::PresentedPixel(127, 104), kRed);
    EXPECT_EQ(headless::PresentedPixel(127, 127), kBlue);
    EXPECT_EQ(headless::PresentedPixel(205, 105), kRed);
    EXPECT_EQ(headless::PresentedPixel(235, 105), kYellow);
    EXPECT_EQ(headless::PresentedPixel(205, 135), kBlue);
    EXPECT_EQ(headless::PresentedPixel(235, 135), kWhite);
    EXPECT_EQ(headless::PresentedPixel(245, 120), 0x000000u);
}

// A slanted quad is two triangles meeting on its diagonal: no pixel along the seam is
// left out, none beyond the outline is drawn, and a quad reaching past the screen's
// corner still fills what is on screen.
TEST_F(DrawingTest, QuadsLeaveNoSeamAndStopAtTheirEdges) {
    const int white = LoadSolid(kWhite, 8, 8);
    Background(0x000000);
    DrawImageQuad(100, 100, 300, 130, 330, 300, 120, 270, white, 1);
    DrawImageQuad(-40, -30, 60, -20, 50, 40, -30, 30, white, 1);
    PresentFrame();
    for (int step = 1; step < 20; ++step) {
        const int x = 100 + (330 - 100) * step / 20;
        const int y = 100 + (300 - 100) * step / 20;
        EXPECT_EQ(headless::PresentedPixel(x, y), kWhite) << x << "," << y;
    }
    EXPECT_EQ(headless::PresentedPixel(200, 118), kWhite);
    EXPECT_EQ(headless::PresentedPixel(200, 112), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(96, 150), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(335, 250), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(0, 0), kWhite);
    EXPECT_EQ(headless::PresentedPixel(20, 20), kWhite);
    EXPECT_EQ(headless::PresentedPixel(58, 38), 0x000000u);
}

TEST_F(DrawingTest, PolygonVertexAlphaAndBrightnessApply) {
    const int image = LoadSolid(kWhite);
    Background(0x000000);
    // Full blend strength leaves the vertex alpha as the only thing that weakens the picture.
    SetBlendMode(BlendMode::Alpha, 255);
    SetDrawBrightness(255, 0, 255);
    const auto vertex = [](float x, float y) {
        return PolygonVertex{x, 480 - y, 0, 0.5f, 0.5f, 255, 255, 255, 128};
    };
    const PolygonVertex triangle[3] = {vertex(0, 0), vertex(100, 0), vertex(0, 100)};
    DrawPolygons(triangle, 1, image, 1);
    PresentFrame();
    // Green brightness 0 turns white into 0xFF00FF, and the vertex alpha of 128 halves that over
    // black.
    EXPECT_TRUE(PixelNear(headless::PresentedPixel(10, 10), 0x800080));
}

// With blending off a picture drawn ignoring its key covers what lies below, as a plain
// copy does, whatever its vertices' alpha; drawn keyed it blends by that alpha.
TEST_F(DrawingTest, PolygonVertexAlphaBlendsOnlyKeyedDrawsWithBlendingOff) {
    const int image = LoadSolid(kWhite);
    const auto vertex = [](float x, float y) {
        return PolygonVertex{x, 480 - y, 0, 0.5f, 0.5f, 255, 255, 255, 128};
    };
    const PolygonVertex triangle[3] = {vertex(0, 0), vertex(100, 0), vertex(0, 100)};
    for (const auto& [transparent, expected] : {std::pair{0, kWhite}, {1, 0xFF8080u}}) {
        SCOPED_TRACE(transparent);
        Background(kRed);
        SetBlendMode(BlendMode::None, 255);
        DrawPolygons(triangle, 1, image, transparent);
        PresentFrame();
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(10, 10), expected));
    }
}

// A kept layer is drawn once and shown over what lies below until its version, or the
// brightness it was drawn under, changes; where it was left clear the screen shows through.
TEST_F(DrawingTest, KeptLayersShowWhatWasDrawnUntilTheyChange) {
    const auto frame = [](int version, std::uint32_t boxColour, std::uint32_t below,
                          int green = 255) {
        Background(below);
        SetDrawBrightness(255, green, 255);
        const bool drawn = BeginKeptLayer(0, version);
        if (drawn) {
            DrawFilledBox(100, 100, 200, 200, boxColour);
        }
        EndKeptLayer();
        PresentFrame();
        return drawn;
    };
    EXPECT_TRUE(frame(1, kRed, kBlue));
    EXPECT_EQ(headless::PresentedPixel(150, 150), kRed);
    EXPECT_EQ(headless::PresentedPixel(250, 150), kBlue);
    // Kept: the box asked for now is not drawn, the one drawn before is shown.
    EXPECT_FALSE(frame(1, kYellow, kGreen));
    EXPECT_EQ(headless::PresentedPixel(150, 150), kRed);
    EXPECT_EQ(headless::PresentedPixel(250, 150), kGreen);
    EXPECT_TRUE(frame(2, kYellow, kGreen));
    EXPECT_EQ(headless::PresentedPixel(150, 150), kYellow);
    EXPECT_TRUE(frame(2, kWhite, kGreen, 0));
    EXPECT_EQ(headless::PresentedPixel(150, 150), 0xFF00FFu);
    EXPECT_EQ(headless::PresentedPixel(250, 150), kGreen);
}

// Soft edges (the logo, the labels) and pictures laid over each other inside a layer
// look as they would drawn straight onto the screen, not fainter.
TEST_F(DrawingTest, KeptLayersBlendPartlyClearPicturesOnce) {
    const int half = LoadImageFile("half.dds", TwoPixelDds(0x80FFFFFF, 0x80FF0000));
    ASSERT_GT(half, 0);
    // The last on a row of its own, as a layer may be straightened a few rows at a time.
    const auto draws = [half] {
        DrawImage(100, 100, half, 1);
        DrawImage(101, 110, half, 1);
        DrawImage(101, 110, half, 1);
        DrawImage(100, 112, half, 1);
    };
    Background(0x000000);
    draws();
    PresentFrame();
    const std::uint32_t straight[] = {
        headless::PresentedPixel(100, 100), headless::PresentedPixel(101, 100),
        headless::PresentedPixel(101, 110), headless::PresentedPixel(100, 112)};
    // Drawn into the layer, then shown as it was kept.
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "drawn");
        Background(0x000000);
        if (BeginKeptLayer(1, 1)) {
            draws();
        }
        EndKeptLayer();
        PresentFrame();
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(100, 100), straight[0]));
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(101, 100), straight[1]));
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(101, 110), straight[2]));
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(100, 112), straight[3]));
    }
}

TEST_F(DrawingTest, FilledBoxCoversRightAndBottomExclusive) {
    Background(0x000000);
    DrawFilledBox(10, 20, 30, 40, MakeColor(1, 2, 3));
    // Left and right are equal, so this box is empty and must not leave even one column.
    DrawFilledBox(50, 50, 50, 60, kWhite);
    PresentFrame();
    // The box covers 10 to 29 across and 20 to 39 down. The first two samples are its opposite
    // corners and the next two lie just outside.
    EXPECT_EQ(headless::PresentedPixel(10, 20), 0x010203u);
    EXPECT_EQ(headless::PresentedPixel(29, 39), 0x010203u);
    EXPECT_EQ(headless::PresentedPixel(30, 39), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(29, 40), 0x000000u);
    EXPECT_EQ(headless::PresentedPixel(50, 55), 0x000000u);
}

// Loading reads only the headers; the pixels are read on the first draw, from
// the file as it is then, and never at a size other than the one loaded.
TEST_F(DrawingTest, PicturesAreDecodedOnTheirFirstDraw) {
    const int recoloured = LoadImageFile("recoloured.bmp", BmpFile(2, 1, {kGreen, kGreen}));
    const int resized = LoadImageFile("resized.bmp", BmpFile(2, 1, {kGreen, kGreen}));
    const int emptied = LoadImageFile("emptied.dds", TwoPixelDds(0xFF0000FF, 0xFF0000FF));
    ASSERT_GT(recoloured, 0);
    ASSERT_GT(resized, 0);
    ASSERT_GT(emptied, 0);
    folder.Write("recoloured.bmp", BmpFile(2, 1, {kBlue, kWhite}));
    folder.Write("resized.bmp", BmpFile(4, 4, std::vector<std::uint32_t>(16, kBlue)));
    folder.Write("emptied.dds", "");
    int width = 0;
    int height = 0;
    for (const int image : {recoloured, resized, emptied}) {
        EXPECT_TRUE(GetImageSize(image, &width, &height));
        EXPECT_EQ(width, 2);
        EXPECT_EQ(height, 1);
    }

    for (int frame = 0; frame < 2; ++frame) {
        Background(kRed);
        DrawImage(10, 10, recoloured, 1);
        DrawImage(10, 20, resized, 1);
        DrawImageRotated(11, 30, 1.0, 0.5, emptied, 1, 0);
        PresentFrame();
        EXPECT_EQ(headless::PresentedPixel(10, 10), kBlue) << "frame " << frame;
        EXPECT_EQ(headless::PresentedPixel(11, 10), kWhite) << "frame " << frame;
        EXPECT_EQ(headless::PresentedPixel(10, 20), kRed) << "frame " << frame;
        EXPECT_EQ(headless::PresentedPixel(12, 22), kRed) << "frame " << frame;
        EXPECT_EQ(headless::PresentedPixel(11, 30), kRed) << "frame " << frame;
    }
    EXPECT_TRUE(GetImageSize(resized, &width, &height));
    EXPECT_EQ(width, 2);
}

// A draw that cannot change a pixel does not decode its picture: one blended at no
// strength, or one unlit onto a screen nothing but black has reached since its clear.
// The file is changed after that draw, so a later draw shows which pixels were decoded.
TEST_F(DrawingTest, DrawsThatShowNothingLeaveThePictureUndecoded) {
    struct Case {
        const char* name;
        std::uint32_t background;  // none: the screen only cleared
        BlendMode mode;
        int parameter;
        int brightness;
        std::uint32_t shown;
        bool decoded;
    };
    constexpr std::uint32_t kCleared = 0xFFFFFFFF;
    const Case cases[] = {
        {"unlit onto the cleared screen", kCleared, BlendMode::Alpha, 150, 0, 0x000000, false},
        {"unlit unblended onto the cleared screen", kCleared, BlendMode::None, 0, 0, 0, false},
        {"no alpha over a colour", kRed, BlendMode::Alpha, 0, 255, kRed, false},
        {"no strength added", kRed, BlendMode::Add, 0, 255, kRed, false},
        {"unlit darkens a colour", kWhite, BlendMode::Alpha, 128, 0, 0x7F7F7F, true},
        {"unlit onto black that was drawn", 0x000000, BlendMode::Alpha, 128, 0, 0, true},
        {"dim onto the cleared screen", kCleared, BlendMode::None, 0, 1, 0x010101, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int image = LoadImageFile("late.bmp", BmpFile(2, 1, {kWhite, kWhite}));
        ASSERT_GT(image, 0);
        ClearScreen();
        if (c.background != kCleared) {
            Background(c.background);
        }
        SetBlendMode(c.mode, c.parameter);
        SetDrawBrightness(c.brightness, c.brightness, c.brightness);
        DrawImage(10, 10, image, 1);
        PresentFrame();
        EXPECT_TRUE(PixelNear(headless::PresentedPixel(10, 10), c.shown));

        folder.Write("late.bmp", BmpFile(2, 1, {kBlue, kBlue}));
        Background(0x000000);
        DrawImage(10, 10, image, 1);
        PresentFrame();
        EXPECT_EQ(headless::PresentedPixel(10, 10), c.decoded ? kWhite : kBlue);
        FreeImage(image, 0);
    }
}

TEST_F(DrawingTest, MissingAndDamagedPicturesFailAndDrawNothing) {
    std::vector<std::uint32_t> pixels(16, kWhite);
    const std::string good = BmpFile(4, 4, pixels);
    std::string huge = good;
    // Width 100000 in the info header.
    huge[18] = char(0xA0);
    huge[19] = char(0x86);
    huge[20] = char(0x01);
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"header cut short", good.substr(0, 20)},
        {"pixel rows cut short", good.substr(0, good.size() - 10)},
        {"width far past the limit", huge},
        {"neither BMP nor DDS", "GIF89a"},
        {"DDS pixels cut short", TwoPixelDds(kWhite, kWhite).substr(0, 128 + 6)},
        {"DDS header cut short", TwoPixelDds(kWhite, kWhite).substr(0, 100)},
    };
    for (const auto& d : damaged) {
        EXPECT_EQ(LoadImageFile(std::string(d.name) + ".bmp", d.bytes), -1) << d.name;
    }
    EXPECT_EQ(LoadImage("BITMAP/none.bmp", 0), -1);
    EXPECT_EQ(headless::LoadedImageCount(), 0);

    Background(0x000000);
    DrawImage(0, 0, -1, 1);
    DrawImageRotated(10, 10, 1.0, 1.0, -1, 1, 0);
    DrawImageQuad(0, 0, 10, 0, 10, 10, 0, 10, 12345, 1);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(5, 5), 0x000000u);
    int width = 7;
    int height = 7;
    EXPECT_FALSE(GetImageSize(-1, &width, &height));
    EXPECT_EQ(width, 0);
}

TEST_F(DrawingTest, FreedHandlesAreNeverHandedOutAgain) {
    // Different sides, so a swap of width and height is noticed.
    const int first = LoadSolid(kWhite, 3, 5);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(GetImageSize(first, &width, &height));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 5);
    FreeImage(first, 0);
    EXPECT_FALSE(GetImageSize(first, &width, &height));
    const int second = LoadSolid(kRed);
    // A new number for each load means that a stale handle finds nothing rather than another
    // picture.
    EXPECT_NE(second, first);
    EXPECT_EQ(headless::LoadedImageCount(), 1);
    // Drawing the freed handle does not draw the new picture.
    Background(0x000000);
    DrawImage(0, 0, first, 1);
    PresentFrame();
    EXPECT_EQ(headless::PresentedPixel(1, 1), 0x000000u);
}

TEST_F(DrawingTest, CallLogRecordsOneReadableLinePerCall) {
    const int image = LoadSolid(kWhite);
    // Logging starts after the picture is loaded, so the load is not among the expected lines.
    headless::SetCallLogEnabled(true);
    SetBlendMode(BlendMode::Alpha, 128);
    DrawImageRect(10, 20, 0, 0, 32, 32, image, 1, 0);
    DrawImageRotated(5, 6, 1.5, 0.25, image, 0, 1);
    DrawText(1, 2, "hi", MakeColor(255, 255, 255), 0);
    PresentFrame();
    // Lines are in call order. Positions are whole numbers, scale and angle have three decimals,
    // and colours are six hex digits.
    const std::vector<std::string> expected = {
        "SetBlendMode 1 128",
        "DrawImageRect 10 20 0 0 32 32 img=" + std::to_string(image) + " trans=1 turn=0",
        "DrawImageRotated 5 6 scale=1.500 angle=0.250 img=" + std::to_string(image) +
            " trans=0 turn=1",
        "DrawText 1 2 \"hi\" colour=ffffff edge=000000",
        "PresentFrame",
    };
    EXPECT_EQ(headless::TakeCallLog(), expected);
    // The first take emptied the log, so a second one finds no lines.
    EXPECT_TRUE(headless::TakeCallLog().empty());
}

TEST_F(DrawingTest, PresentedFrameSavesAsPng) {
    Background(0x123456);
    PresentFrame();
    EXPECT_EQ(headless::PresentedFrameCount(), 1);
    ASSERT_TRUE(headless::SavePresentedFramePng("frame.png"));
    std::ifstream in("frame.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The signature has 8 bytes and the header chunk 25, so a file with any picture data is longer
    // than 33.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    // The chunk's name follows the signature and the 4-byte chunk length. Width and height come
    // straight after it, at bytes 16 and 20.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // Width 640 and height 480, big-endian.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xE0", 8));
}

TEST(PlatformLog, LoadFailuresGoToLogTxtWhenAsked) {
    // The scratch folder comes first so that Log.txt is written and read inside it.
    ScratchFolder folder;
    headless::Enable();
    SetLogOutput(1);
    ASSERT_EQ(PlatformInit(), 0);
    EXPECT_EQ(LoadImage("BITMAP/absent.bmp", 0), -1);
    // The platform is shut down before the log is read, so lines still held back by then are not
    // missed.
    PlatformEnd();
    std::ifstream in("Log.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("BITMAP/absent.bmp"), std::string::npos) << log;
}
