// The score panel, the panel logo and the boss life bar.
#include <algorithm>
#include <string>

#include "enemy/CEnemy.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/hud/HudNumber.h"
#include "play/hud/HudState.h"
#include "player/CJiki.h"
#include "save/Records.h"

namespace {
constexpr int kPanelLabelX = 390;
constexpr int kPanelValueX = 470;
constexpr int kLabelWidth = 70;
constexpr int kLabelHeight = 24;
constexpr int kIconStep = 18;
constexpr int kIconWidth = 18;
constexpr int kIconHeight = 16;
// The icons share the label sheet: below the eight 24-pixel label rows, which end at 192, come the
// extra-mode cell at 192, the icons at 216 and the full-power cell at 240.
constexpr int kIconSourceY = 216;
constexpr int kLifeIconSourceX = 0;
constexpr int kBombIconSourceX = 30;
constexpr int kFullPowerSourceY = 240;
constexpr int kExtraSourceY = 192;
constexpr int kFullPower = 128;

// One panel row: the label cell's source y, where the label and the value go.
struct PanelRow {
    int labelSourceY;
    int labelY;
    int valueY;
};
// Indexes kRows, so the enumerators and the table's rows must stay in the same order.
enum RowName { RowStage, RowHiScore, RowScore, RowLives, RowBombs, RowPower, RowPoints, RowGraze };
constexpr PanelRow kRows[] = {{0, 35, 37},    {24, 65, 68},    {48, 85, 88},    {72, 125, 128},
                              {96, 145, 148}, {120, 172, 175}, {144, 199, 201}, {168, 224, 225}};

constexpr int kPanelLayer = 0;

constexpr int kLogoX = 400;
constexpr int kLogoY = 250;
constexpr int kLogoSlide = 10;
// Steps 0 to 9 slide and step 10 ends the slide. The two pictures start 10 px either side of
// kLogoX and close in 1 px a step, while alpha climbs from 5 to 10 * 25 + 5 = 255.
constexpr int kLogoLastStep = 9;
constexpr float kLogoStepTime = 0.03f;
constexpr int kFadeAlphaPerStep = 25;
constexpr int kFadeAlphaBase = 5;

constexpr int kMarkerX = 390;
constexpr int kMarkerY = 110;

constexpr int kBarFrameX = 60;
constexpr int kBarFrameY = 420;
constexpr int kBarX = 100;
constexpr int kBarY = 440;
constexpr int kBarWidth = 271;
// One less than the bar's width, because the fill adds a pixel of its own: it runs from 1 px at no
// life to 271 px at full life.
constexpr int kBarFillSpan = 270;
constexpr int kBarHeight = 7;
constexpr int kBossNameX = 95;
constexpr int kBossNameY = 447;

// A count of zero or less draws nothing, which DrawHud relies on when it passes lives - 1 without
// a player.
void DrawIcons(int sourceX, int y, int count, int image) {
    for (int i = 0; i < count; ++i) {
        DrawImageRect(kPanelValueX + kIconStep * i, y, sourceX, kIconSourceY, kIconWidth,
                      kIconHeight, image, 1, 0);
    }
}
}  // namespace

// Only arms the slide; DrawHud advances it. Calling this during a slide starts it over.
void CShooting::StartTitleLogo() {
    hud->logoState = HudState::LogoSliding;
    hud->logoStep = 0;
    hud->logoTimer = 0.0f;
}

// Takes the first entry of the mode's table without searching, so that entry has to be the
// highest. The running score is not compared here, and a mode outside the table gives 0.
int CShooting::HiScore() const {
    const auto& table = records->scoreTable;
    const bool known = gameMode >= 0 && gameMode < static_cast<int>(table.size());
    return known ? table[static_cast<std::size_t>(gameMode)].front().score : 0;
}

void CShooting::DrawHud() {
    const HudState::Images& hudImages = hud->images;
    // The frame, the row labels and the logo once it stands still change only with the
    // logo, so they are kept as one picture (pictures loaded again have new handles).
    const int panelVersion = hudImages.frame * HudState::kLogoStates + hud->logoState;
    // The state is below kLogoStates, so each pair of frame handle and state has its own version:
    // handle 7 while sliding gives 7 * 3 + 2 = 23.
    if (BeginKeptLayer(kPanelLayer, panelVersion)) {
        DrawImage(0, 0, hudImages.frame, 1);
        if (hud->logoState == HudState::LogoShown) {
            DrawImage(kLogoX, kLogoY, hudImages.logo[0], 1);
            DrawImage(kLogoX, kLogoY, hudImages.logo[1], 1);
        }
        for (const PanelRow& row : kRows) {
            DrawImageRect(kPanelLabelX, row.labelY, 0, row.labelSourceY, kLabelWidth, kLabelHeight,
                          hudImages.labels, 1, 0);
        }
    }
    EndKeptLayer();
    // Over the frame, or the frame would hide the results' prompt below the field.
    if (talking == 0) {
        UpdateStageEnd();
    }
    if (hud->logoState == HudState::LogoSliding) {
        hud->logoTimer += FrameDelta();
        if (hud->logoTimer > kLogoStepTime) {
            // The remainder is dropped, so a long frame still advances only one step and the slide
            // takes at least ten frames.
            hud->logoTimer = 0.0f;
            ++hud->logoStep;
        }
        if (hud->logoStep > kLogoLastStep) {
            // The kept layer was handled earlier in this call, under the sliding state. The draws
            // below therefore still run at step 10, showing both pictures opaque at kLogoX, and
            // the layer takes over on the next call.
            hud->logoState = HudState::LogoShown;
        }
        SetBlendMode(BlendMode::Alpha, hud->logoStep * kFadeAlphaPerStep + kFadeAlphaBase);
        DrawImage(kLogoX - kLogoSlide + hud->logoStep, kLogoY, hudImages.logo[1], 1);
        DrawImage(kLogoX + kLogoSlide - hud->logoStep, kLogoY, hudImages.logo[0], 1);
        // Ends the fade's blending so that it does not carry over to the numbers and icons drawn
        // next.
        SetBlendMode(BlendMode::None, 100);
    }

    using hud::NumberStyle;
    const auto value = [&hudImages](RowName row, int n, NumberStyle style) {
        hud::DrawNumber(kPanelValueX, kRows[row].valueY, hud::FormatNumber(n, style),
                        hudImages.digits);
    };
    if (gameMode == ModeExtra1 || gameMode == ModeExtra2) {
        DrawImageRect(kPanelValueX, kRows[RowStage].valueY, 0, kExtraSourceY, kLabelWidth,
                      kLabelHeight, hudImages.labels, 1, 0);
    } else {
        value(RowStage, stage, NumberStyle::Plain);
    }
    value(RowHiScore, HiScore(), NumberStyle::TenDigits);
    value(RowScore, score, NumberStyle::TenDigits);
    const int lives = player ? player->lives : 0;
    // The life in play is not shown: 3 lives give two icons.
    DrawIcons(kLifeIconSourceX, kRows[RowLives].valueY, lives - 1, hudImages.labels);
    DrawIcons(kBombIconSourceX, kRows[RowBombs].valueY, bombs, hudImages.labels);
    const int power = player ? player->power : 0;
    if (power >= kFullPower) {
        DrawImageRect(kPanelValueX, kRows[RowPower].valueY, 0, kFullPowerSourceY, kLabelWidth,
                      kLabelHeight, hudImages.labels, 1, 0);
    } else {
        value(RowPower, power, NumberStyle::Plain);
    }
    value(RowPoints, pointItems, NumberStyle::Plain);
    value(RowGraze, graze, NumberStyle::Plain);

    if (hudMarker) {
        DrawImage(kMarkerX, kMarkerY, hudImages.marker, 1);
    }
    if (boss != nullptr && boss->lifeBarShown != 0) {
        // At least 1, as the fill width divides by it.
        const int maxLife = std::max(boss->maxLife, 1);
        const int life = std::clamp(boss->life, 0, maxLife);
        DrawImage(kBarFrameX, kBarFrameY, hudImages.bossBarFrame, 1);
        DrawImageRect(kBarX, kBarY, 0, 0, kBarWidth, kBarHeight, hudImages.lifeBar, 1, 0);
        // The second strip of the sheet covers the first from the left. Multiplying before
        // dividing keeps the fraction: life 50 of 200 gives 1 + 13500 / 200 = 68 px, where
        // dividing first would give 1.
        DrawImageRect(kBarX, kBarY, 0, kBarHeight, 1 + life * kBarFillSpan / maxLife, kBarHeight,
                      hudImages.lifeBar, 1, 0);
        DrawImage(kBossNameX, kBossNameY, BossNameImage(), 1);
    }
}
