// Text in the default font: drawing, the texture cache, edges and measuring.
#include "platform/HeadlessKit.h"

namespace {

class TextTest : public HeadlessKit {
  protected:
    void SetUp() override {
        HeadlessKit::SetUp();
        SetFontType(2);
        SetFontSize(20);
    }

    // The text drawn alone at (10, 10) on black: the pixels of its 200x40 box.
    std::vector<std::uint32_t> Draw(const char* text, unsigned edge = 0) {
        ClearScreen();
        DrawText(10, 10, text, MakeColor(255, 255, 255), edge);
        PresentFrame();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 200; ++x) {
                pixels.push_back(headless::PresentedPixel(x, y));
            }
        }
        return pixels;
    }
};

int CountLit(const std::vector<std::uint32_t>& pixels) {
    int lit = 0;
    for (std::uint32_t p : pixels) {
        lit += p != 0;
    }
    return lit;
}

}  // namespace

TEST_F(TextTest, CachedAndEvictedTextDrawsTheSamePixels) {
    const std::vector<std::uint32_t> first = Draw("スコア 12345");
    EXPECT_GT(CountLit(first), 50);
    EXPECT_EQ(Draw("スコア 12345"), first);
    // Enough other strings to push the first one out of the cache.
    for (int i = 0; i < 300; ++i) {
        DrawText(0, 300, std::to_string(i).c_str(), MakeColor(255, 255, 255), 0);
    }
    EXPECT_EQ(Draw("スコア 12345"), first);
}

TEST_F(TextTest, SizeColourAndEdgeChangeThePicture) {
    const std::vector<std::uint32_t> plain = Draw("Zentari");
    SetFontSize(30);
    EXPECT_GT(CountLit(Draw("Zentari")), CountLit(plain));
    SetFontSize(20);
    // An edge colour draws an outline around the same letters.
    const std::vector<std::uint32_t> edged = Draw("Zentari", MakeColor(255, 0, 0));
    EXPECT_GT(CountLit(edged), CountLit(plain));
    bool redEdge = false;
    for (std::uint32_t p : edged) {
        redEdge = redEdge || p == 0xFF0000;
    }
    EXPECT_TRUE(redEdge);
}

TEST_F(TextTest, MeasureCountsWholeCharactersOnly) {
    const int one = MeasureText("あ", -1, 0);
    const int two = MeasureText("あい", -1, 0);
    EXPECT_GT(one, 0);
    EXPECT_GT(two, one);
    // Four bytes hold the first character and part of the second, which is left out.
    EXPECT_EQ(MeasureText("あい", 4, 0), one);
    EXPECT_EQ(MeasureText("あい", 6, 0), two);
    EXPECT_EQ(MeasureText("あい", 0, 0), 0);
    EXPECT_EQ(MeasureText("", -1, 0), 0);
    SetFontSize(40);
    EXPECT_GT(MeasureText("あ", -1, 0), one);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    EXPECT_EQ(CountLit(Draw("")), 0);
}
