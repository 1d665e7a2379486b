#include <algorithm>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/background/BackgroundKind.h"
#include "play/background/FloorTile.h"
#include "player/CJiki.h"

namespace {
using background::Kind;

constexpr int kFullAlpha = 255;
constexpr int kDimmedAlpha = 100;
constexpr float kDimRate = 200.0f;
constexpr int kFlatHeight = static_cast<int>(background::kFlatScrollLimit);

// The far tile starts this far above the top when the scroll is 0.
constexpr float kFloorStart = 1054.0f;
constexpr int kTile = floortile::kTileSize;

constexpr int kExtra1BackdropX = -16;
constexpr int kNearRoadX = 20;
constexpr int kNearRoadWidth = 408;
constexpr int kFarRoadX = 103;
constexpr int kFarRoadWidth = 243;
constexpr int kShrineX = 88;
constexpr int kSpellLayerWidth = 480;

// The parameter the game always switches blending off with.
constexpr int kBlendOffParameter = 100;

int Picture(const CShooting& play, int index) {
    return play.bgImages[static_cast<std::size_t>(index)];
}

// A picture `width` wide scrolling down by `scroll` rows, wrapping at the screen height.
void DrawScrollingStrip(int image, int x, int width, float scroll) {
    const int s = static_cast<int>(scroll);
    DrawImageRect(x, s, 0, 0, width, kFlatHeight - s, image, 1, 0);
    DrawImageRect(x, 0, 0, kFlatHeight - s, width, s, image, 1, 0);
}

void DrawTile(int top, int bottom, int image, int alpha) {
    const auto vertices = floortile::Build(top, bottom, static_cast<std::uint8_t>(alpha));
    DrawPolygons(vertices.data(), 2, image, 1);
}

void DrawFloor(const CShooting& play, Kind kind, int alpha) {
    if (kind == Kind::Extra1 && play.bgPhase > 0) {
        SetBlendMode(BlendMode::Alpha, alpha);
        DrawImage(kExtra1BackdropX, 0, Picture(play, 1), 0);
    } else if (kind == Kind::Extra2) {
        SetBlendMode(BlendMode::Alpha, alpha);
        DrawImage(0, 0, Picture(play, 2), 0);
    }
    const int c = static_cast<int>(play.scrollA - kFloorStart);
    if (play.farFlip != 0) {
        DrawTile(c + kTile, c, play.tileFar, alpha);
    } else {
        DrawTile(c, c + kTile, play.tileFar, alpha);
    }
    if (play.nearFlip != 0) {
        DrawTile(c + 2 * kTile, c + kTile, play.tileNear, alpha);
    } else {
        DrawTile(c + kTile, c + 2 * kTile, play.tileNear, alpha);
    }
}

void DrawFlatLayers(const CShooting& play, int alpha) {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImage(0, 0, Picture(play, 0), 0);
    DrawScrollingStrip(Picture(play, 2), kNearRoadX, kNearRoadWidth, play.scrollA);
    SetBlendMode(BlendMode::Add, alpha);
    DrawScrollingStrip(Picture(play, 1), kFarRoadX, kFarRoadWidth, play.scrollB);
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImage(kShrineX, 0, Picture(play, 3), 1);
    SetBlendMode(BlendMode::None, kBlendOffParameter);
}

void DrawStageBackground(const CShooting& play, int alpha) {
    const Kind kind = background::KindOf(play.gameMode, play.stage);
    if (kind == Kind::None) {
        return;
    }
    if (alpha < kFullAlpha) {
        SetBlendMode(BlendMode::Alpha, alpha);
    }
    if (kind == Kind::Stage5) {
        DrawFlatLayers(play, alpha);
    } else {
        DrawFloor(play, kind, alpha);
    }
}

void DrawSpellPictures(const CShooting& play, int alpha) {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImage(0, 0, play.spellBgBase, 0);
    DrawScrollingStrip(play.spellBgLayer, 0, kSpellLayerWidth, play.scrollB);
}
}  // namespace

void CShooting::DrawBackground() {
    const float frameDelta = FrameDelta();
    if (bgDimState == BgDarkening) {
        bgAlpha = static_cast<int>(static_cast<float>(bgAlpha) - kDimRate * frameDelta);
        if (bgAlpha <= kDimmedAlpha) {
            bgAlpha = kDimmedAlpha;
            bgDimState = BgDimmed;
        }
    } else if (bgDimState == BgBrightening) {
        bgAlpha = static_cast<int>(static_cast<float>(bgAlpha) + kDimRate * frameDelta);
        if (bgAlpha >= kFullAlpha) {
            bgAlpha = kFullAlpha;
            bgDimState = BgNormal;
            // The bomb's immunity lasts until the background is bright again.
            if (player != nullptr) {
                player->bombing = false;
                player->poseRow = CJiki::PoseIdle;
                player->speedDivisorOverride = 0;
            }
        }
    }

    const int alpha = bgDimState == BgNormal ? kFullAlpha : bgAlpha;
    if (spellBgActive != 0 && spellBgAlpha >= kFullAlpha) {
        DrawSpellPictures(*this, alpha);
    } else if (spellBgActive != 0 && spellBgAlpha > 0) {
        DrawStageBackground(*this, std::max(0, alpha - spellBgAlpha));
        DrawSpellPictures(*this, spellBgAlpha * alpha / kFullAlpha);
    } else {
        DrawStageBackground(*this, alpha);
    }
    SetBlendMode(BlendMode::None, kBlendOffParameter);
}
