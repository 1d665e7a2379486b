/*
 * Advances the dimming of the play field's background by one frame and draws that background from
 * the handles and scroll offsets in BackgroundState. DrawBackground settles the overall alpha
 * first, then uses spellActive and spellAlpha to choose the stage, the spell-card pictures or a
 * cross-fade of both. The stage goes either to flat layers or to a perspective floor of two tiles.
 * Scrolling and tile changes happen in the step code; here those values are just read. Since
 * drawing also moves the dimming on, DrawBackground has to run once per frame.
 */
#include <algorithm>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/background/BackgroundKind.h"
#include "play/background/BackgroundState.h"
#include "play/background/FloorTile.h"
#include "player/CJiki.h"

namespace {
using background::Kind;

constexpr int kFullAlpha = 255;
constexpr int kDimmedAlpha = 100;
constexpr float kDimRate = 200.0f;
// Taken from the scroll limit, so the two pieces of a wrapping strip add up to exactly one picture
// height.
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

int Picture(const BackgroundState& bg, int index) {
    return bg.pictures[static_cast<std::size_t>(index)];
}

// A picture `width` wide scrolling down by `scroll` rows, wrapping at the screen height.
void DrawScrollingStrip(int image, int x, int width, float scroll) {
    // With a scroll of 100, picture rows 0..379 go to y 100 and rows 380..479 fill the gap at y 0.
    // The scroll must stay within 0..480, or a piece gets a negative height.
    const int s = static_cast<int>(scroll);
    DrawImageRect(x, s, 0, 0, width, kFlatHeight - s, image, 1, 0);
    DrawImageRect(x, 0, 0, kFlatHeight - s, width, s, image, 1, 0);
}

void DrawTile(int top, int bottom, int image, int alpha) {
    // The fade travels in the vertices as a byte, so alpha must already lie in 0..255.
    const auto vertices = floortile::Build(top, bottom, static_cast<std::uint8_t>(alpha));
    DrawPolygons(vertices.data(), 2, image, 1);
}

// Paints from back to front: the backdrop, the extra modes' own picture, then the two tiles that
// cover them.
void DrawFloor(const BackgroundState& bg, Kind kind, int alpha) {
    if (bg.backdrop >= 0) {
        SetBlendMode(BlendMode::Alpha, alpha);
        DrawImage(0, 0, bg.backdrop, 0);
    }
    if (kind == Kind::Extra1 && bg.phase > 0) {
        SetBlendMode(BlendMode::Alpha, alpha);
        DrawImage(kExtra1BackdropX, 0, Picture(bg, 1), 0);
    } else if (kind == Kind::Extra2) {
        SetBlendMode(BlendMode::Alpha, alpha);
        DrawImage(0, 0, Picture(bg, 2), 0);
    }
    // At scroll 0 the far tile spans rows -1054..-542 and the near one -542..-30. At 512 the far
    // tile lies exactly where the near one began, which is why a wrap to 0 is seamless once the
    // far picture has become the near one.
    const int c = static_cast<int>(bg.scrollA - kFloorStart);
    // A flipped tile swaps its top and bottom rows, which mirrors the picture without moving the
    // tile.
    if (bg.farFlip != 0) {
        DrawTile(c + kTile, c, bg.tileFar, alpha);
    } else {
        DrawTile(c, c + kTile, bg.tileFar, alpha);
    }
    if (bg.nearFlip != 0) {
        DrawTile(c + 2 * kTile, c + kTile, bg.tileNear, alpha);
    } else {
        DrawTile(c + kTile, c + 2 * kTile, bg.tileNear, alpha);
    }
}

void DrawFlatLayers(const BackgroundState& bg, int alpha) {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImage(0, 0, Picture(bg, 0), 0);
    DrawScrollingStrip(Picture(bg, 2), kNearRoadX, kNearRoadWidth, bg.scrollA);
    // Just this layer is added to what lies below it; alpha blending has to return before the last
    // picture.
    SetBlendMode(BlendMode::Add, alpha);
    DrawScrollingStrip(Picture(bg, 1), kFarRoadX, kFarRoadWidth, bg.scrollB);
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImage(kShrineX, 0, Picture(bg, 3), 1);
    SetBlendMode(BlendMode::None, kBlendOffParameter);
}

void DrawStageBackground(const CShooting& play, const BackgroundState& bg, int alpha) {
    const Kind kind = background::KindOf(play.gameMode, play.stage);
    if (kind == Kind::None) {
        return;
    }
    if (alpha < kFullAlpha) {
        SetBlendMode(BlendMode::Alpha, alpha);
    }
    if (kind == Kind::Stage5) {
        DrawFlatLayers(bg, alpha);
    } else {
        DrawFloor(bg, kind, alpha);
    }
}

void DrawSpellPictures(const BackgroundState& bg, int alpha) {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImage(0, 0, bg.spellBase, 0);
    DrawScrollingStrip(bg.spellLayer, 0, kSpellLayerWidth, bg.scrollB);
}
}  // namespace

void CShooting::DrawBackground() {
    BackgroundState& bg = *background;
    const float frameDelta = FrameDelta();
    if (bg.dimState == BackgroundState::Darkening) {
        // The cast drops the fraction each frame. With a frame delta of 1/60 the step of 3.33
        // darkens by 4 (255 to 251) but brightens by 3 (100 to 103).
        bg.alpha = static_cast<int>(static_cast<float>(bg.alpha) - kDimRate * frameDelta);
        if (bg.alpha <= kDimmedAlpha) {
            bg.alpha = kDimmedAlpha;
            bg.dimState = BackgroundState::Dimmed;
        }
    } else if (bg.dimState == BackgroundState::Brightening) {
        bg.alpha = static_cast<int>(static_cast<float>(bg.alpha) + kDimRate * frameDelta);
        if (bg.alpha >= kFullAlpha) {
            bg.alpha = kFullAlpha;
            bg.dimState = BackgroundState::Normal;
            // The bomb's immunity lasts until the background is bright again.
            if (player != nullptr) {
                player->bombing = false;
                player->poseRow = CJiki::PoseIdle;
                player->speedDivisorOverride = 0;
            }
        }
    }

    // In the Normal state the stored alpha is ignored and the background is drawn at full
    // strength.
    const int alpha = bg.dimState == BackgroundState::Normal ? kFullAlpha : bg.alpha;
    if (bg.spellActive != 0 && bg.spellAlpha >= kFullAlpha) {
        DrawSpellPictures(bg, alpha);
    } else if (bg.spellActive != 0 && bg.spellAlpha > 0) {
        // Cross-fade under the current dimming: with alpha 100 and spellAlpha 64 the stage is
        // drawn at 36 and the spell pictures at 64 * 100 / 255 = 25.
        DrawStageBackground(*this, bg, std::max(0, alpha - bg.spellAlpha));
        DrawSpellPictures(bg, bg.spellAlpha * alpha / kFullAlpha);
    } else {
        DrawStageBackground(*this, bg, alpha);
    }
    // Some paths above leave alpha blending on, which would carry over into whatever is drawn
    // next.
    SetBlendMode(BlendMode::None, kBlendOffParameter);
}
