// Platform.h: pictures and everything drawn with them.
#include <numbers>

#include "platform/Kit.h"
#include "platform/Platform.h"

using platform::Image;
using platform::Kit;
using platform::ScreenVertex;

namespace {

// The game gives angles in radians and the painter is handed degrees: pi / 2 becomes 90.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

SDL_Rect WholeImage(const Image& image) {
    return {0, 0, image.keyed.width, image.keyed.height};
}

// The cell turned clockwise by angle radians and scaled about (pivotX, pivotY)
// of the cell, which lands on (x, y).
void DrawTurnedCell(Image& image, const SDL_Rect& cell, int x, int y, double pivotX, double pivotY,
                    double scale, double angle, int transparent, int turn) {
    // The corner is moved back by the scaled pivot so that the pivot itself lands on (x, y). With
    // x = 100, pivotX = 16, scale 2 and a cell 32 wide, the target spans 68 to 132 and the pivot
    // sits at 68 + 32 = 100.
    const SDL_FRect target{float(x - pivotX * scale), float(y - pivotY * scale),
                           float(cell.w * scale), float(cell.h * scale)};
    // Measured from the target's corner, not from the screen's, and therefore scaled like the
    // target: 16 at scale 2 is 32.
    const SDL_FPoint centre{float(pivotX * scale), float(pivotY * scale)};
    Kit::Get().painter.CopyRotated(image, cell, target, angle * kDegreesPerRadian, centre,
                                   transparent != 0, turn != 0);
}

}  // namespace

int LoadImage(const char* path, int flags) {
    Kit& kit = Kit::Get();
    // The colour key in force now is stored with the picture, so a later SetColorKey leaves
    // pictures already loaded as they are. Before PlatformInit there is no store and the answer is
    // -1.
    const int handle = kit.images ? kit.images->Load(path, kit.colourKey) : -1;
    // Logged after the load, unlike the draws, because the line carries the new handle.
    kit.calls.Add("LoadImage %s img=%d", path ? path : "(null)", handle);
    return handle;
}

void FreeImage(int handle, int flags) {
    Kit& kit = Kit::Get();
    kit.calls.Add("FreeImage img=%d", handle);
    if (kit.images) {
        // A handle of -1, or one already freed, finds no picture in the store and changes nothing.
        kit.images->Free(handle);
    }
}

bool GetImageSize(int handle, int* width, int* height) {
    // Known from the load, so asking decodes nothing.
    Kit& kit = Kit::Get();
    // Asks the store directly rather than through FindImage, which would decode the picture and
    // would answer nullptr while draws show nothing.
    const Image* image = kit.images ? kit.images->Find(handle) : nullptr;
    // Either pointer may be null when the caller wants only one side. An unknown handle writes 0,
    // so the outputs are set even when the result is false.
    if (width != nullptr) {
        *width = image ? image->keyed.width : 0;
    }
    if (height != nullptr) {
        *height = image ? image->keyed.height : 0;
    }
    return image != nullptr;
}

void DrawImage(int x, int y, int handle, int transparent) {
    Kit& kit = Kit::Get();
    // The draw calls log before they look the picture up, so the log also holds draws that show
    // nothing, such as one with a stale handle.
    kit.calls.Add("DrawImage %d %d img=%d trans=%d", x, y, handle, transparent);
    if (Image* image = kit.FindImage(handle)) {
        const SDL_Rect whole = WholeImage(*image);
        kit.painter.Copy(*image, whole, {x, y, whole.w, whole.h}, transparent != 0, false);
    }
}

void DrawImageRect(int destX, int destY, int srcX, int srcY, int width, int height, int handle,
                   int transparent, int turn) {
    Kit& kit = Kit::Get();
    kit.calls.Add("DrawImageRect %d %d %d %d %d %d img=%d trans=%d turn=%d", destX, destY, srcX,
                  srcY, width, height, handle, transparent, turn);
    if (Image* image = kit.FindImage(handle)) {
        // Source and target share one size, so the cell is copied without scaling; turn is the
        // only change of shape this call can ask for.
        kit.painter.Copy(*image, {srcX, srcY, width, height}, {destX, destY, width, height},
                         transparent != 0, turn != 0);
    }
}

void DrawImageStretched(int left, int top, int right, int bottom, int handle, int transparent) {
    Kit& kit = Kit::Get();
    kit.calls.Add("DrawImageStretched %d %d %d %d img=%d trans=%d", left, top, right, bottom,
                  handle, transparent);
    if (Image* image = kit.FindImage(handle)) {
        // Right and bottom are exclusive: left 10 and right 74 make a target 64 wide.
        kit.painter.Copy(*image, WholeImage(*image), {left, top, right - left, bottom - top},
                         transparent != 0, false);
    }
}

void DrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent,
                      int turn) {
    Kit& kit = Kit::Get();
    kit.calls.Add("DrawImageRotated %d %d scale=%.3f angle=%.3f img=%d trans=%d turn=%d", x, y,
                  scale, angle, handle, transparent, turn);
    if (Image* image = kit.FindImage(handle)) {
        const SDL_Rect whole = WholeImage(*image);
        // Dividing by 2.0 keeps the half pixel of an odd size: a picture 33 wide turns about 16.5,
        // where whole-number division would give 16 and shift it.
        DrawTurnedCell(*image, whole, x, y, whole.w / 2.0, whole.h / 2.0, scale, angle, transparent,
                       turn);
    }
}

void DrawImageRotatedPivot(int x, int y, int pivotX, int pivotY, double scale, double angle,
                           int handle, int transparent, int turn) {
    Kit& kit = Kit::Get();
    kit.calls.Add("DrawImageRotatedPivot %d %d %d %d scale=%.3f angle=%.3f img=%d trans=%d turn=%d",
                  x, y, pivotX, pivotY, scale, angle, handle, transparent, turn);
    if (Image* image = kit.FindImage(handle)) {
        // The pivot is given in the picture's own pixels, before scaling; DrawTurnedCell scales
        // it.
        DrawTurnedCell(*image, WholeImage(*image), x, y, pivotX, pivotY, scale, angle, transparent,
                       turn);
    }
}

void DrawImageRectRotated(int x, int y, int srcX, int srcY, int width, int height, double scale,
                          double angle, int handle, int transparent, int turn) {
    Kit& kit = Kit::Get();
    kit.calls.Add(
        "DrawImageRectRotated %d %d %d %d %d %d scale=%.3f angle=%.3f img=%d trans=%d turn=%d", x,
        y, srcX, srcY, width, height, scale, angle, handle, transparent, turn);
    if (Image* image = kit.FindImage(handle)) {
        // The pivot counts from the cell's corner, so srcX and srcY are not added to it; (x, y)
        // becomes the centre of the drawn cell.
        DrawTurnedCell(*image, {srcX, srcY, width, height}, x, y, width / 2.0, height / 2.0, scale,
                       angle, transparent, turn);
    }
}

void DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                   int transparent) {
    Kit& kit = Kit::Get();
    kit.calls.Add("DrawImageQuad %d %d %d %d %d %d %d %d img=%d trans=%d", x1, y1, x2, y2, x3, y3,
                  x4, y4, handle, transparent);
    Image* image = kit.FindImage(handle);
    if (image == nullptr) {
        return;
    }
    // The four points take the picture's corners in the order (0, 0), (1, 0), (1, 1), (0, 1). They
    // must therefore go round the quad; two neighbours swapped would make it cross itself.
    const ScreenVertex corners[4] = {{float(x1), float(y1), 0, 0, 255, 255, 255, 255},
                                     {float(x2), float(y2), 1, 0, 255, 255, 255, 255},
                                     {float(x3), float(y3), 1, 1, 255, 255, 255, 255},
                                     {float(x4), float(y4), 0, 1, 255, 255, 255, 255}};
    // Two triangles share the diagonal from the first corner to the third, and together cover the
    // quad once.
    const ScreenVertex triangles[6] = {corners[0], corners[1], corners[2],
                                       corners[2], corners[3], corners[0]};
    kit.painter.Triangles(*image, triangles, 6, transparent != 0);
}

void DrawPolygons(const PolygonVertex* vertices, int triangleCount, int handle, int transparent) {
    Kit& kit = Kit::Get();
    kit.calls.Add("DrawPolygons triangles=%d img=%d trans=%d", triangleCount, handle, transparent);
    Image* image = kit.FindImage(handle);
    // An inactive painter is ruled out here too, before the work of projecting the triangles.
    if (image == nullptr || vertices == nullptr || triangleCount <= 0 || !kit.painter.Active()) {
        return;
    }
    // One buffer serves every call: clearing it drops the last call's vertices but keeps the
    // memory, so repeated draws seldom allocate.
    kit.projected.clear();
    platform::ProjectTriangles(vertices, triangleCount, kit.projected);
    // The count is taken from the projected vertices, not worked out from triangleCount, so it
    // matches what the buffer really holds.
    kit.painter.Triangles(*image, kit.projected.data(), int(kit.projected.size()),
                          transparent != 0);
}

void DrawFilledBox(int left, int top, int right, int bottom, unsigned colour) {
    Kit& kit = Kit::Get();
    kit.calls.Add("DrawFilledBox %d %d %d %d colour=%06x", left, top, right, bottom, colour);
    // Right and bottom are exclusive, so 10 to 20 fills ten columns, 10 to 19. An empty or
    // reversed box is logged but fills nothing.
    if (right > left && bottom > top) {
        kit.painter.FillRect({left, top, right - left, bottom - top}, colour);
    }
}

void SetBlendMode(BlendMode mode, int parameter) {
    Kit& kit = Kit::Get();
    kit.calls.Add("SetBlendMode %d %d", static_cast<int>(mode), parameter);
    // The painter is part of the Kit itself and not made by PlatformInit, so there is no pointer
    // to check here.
    kit.painter.SetBlend(mode, parameter);
}

void SetDrawBrightness(int r, int g, int b) {
    Kit& kit = Kit::Get();
    kit.calls.Add("SetDrawBrightness %d %d %d", r, g, b);
    kit.painter.SetBrightness(r, g, b);
}

bool BeginKeptLayer(int layer, int version) {
    Kit& kit = Kit::Get();
    // The painter is asked first because its answer goes into the log line, as draw=1 or draw=0.
    const bool draw = kit.painter.BeginLayer(layer, version);
    kit.calls.Add("BeginKeptLayer %d %d draw=%d", layer, version, draw ? 1 : 0);
    return draw;
}

void EndKeptLayer() {
    Kit& kit = Kit::Get();
    kit.calls.Add("EndKeptLayer");
    kit.painter.EndLayer();
}
