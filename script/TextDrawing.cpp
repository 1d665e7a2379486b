// Drawing of the dialogue layer and of the event scene's background picture.
#include <algorithm>

#include "platform/Platform.h"
#include "script/CText.h"

namespace {
// A portrait at the back shows through at 100/255 of its alpha.
constexpr int kBackAlphaShare = 100;
constexpr int kAlphaMax = 255;
constexpr int kTextIndentX = 20;
constexpr int kTextIndentY = 15;
constexpr int kLineHeight = 21;
}  // namespace

void CText::DrawBackground() const {
    if (backgroundShown) {
        DrawImage(0, 0, backgroundImage, 0);
    }
}

void CText::DrawDialogue() const {
    if (mode == Ended) {
        return;
    }
    for (const CGrpEffect* picture = pictureStack.Head(); picture != nullptr;
         picture = picture->next) {
        picture->Draw();
    }
    if (centrePicture != nullptr) {
        centrePicture->Draw();
    }
    DrawPortrait(leftImage, leftOffsetX + leftBaseX, leftY, leftState, leftAlpha);
    DrawPortrait(rightImage, rightOffsetX + rightBaseX, rightY, rightState, rightAlpha);
    if (boxShown) {
        DrawImage(boxX, boxY, boxImage, 1);
    }
    const unsigned colour = MakeColor(textColour[0], textColour[1], textColour[2]);
    for (std::size_t i = 0; i < textLines.size(); ++i) {
        DrawText(textX + kTextIndentX, textY + kTextIndentY + kLineHeight * static_cast<int>(i),
                 textLines[i].c_str(), colour, 0);
    }
}

void CText::DrawPortrait(int image, int x, int y, int state, int alpha) {
    if (state == Back) {
        // Mid-fade alphas may step past 0..255 before the fade's end sets them.
        SetBlendMode(BlendMode::Alpha,
                     std::clamp(alpha * kBackAlphaShare / kAlphaMax, 0, kAlphaMax));
        DrawImage(x, y, image, 1);
        SetBlendMode(BlendMode::None, 0);
    } else if (state == Front) {
        DrawImage(x, y, image, 1);
    }
}
