// Platform.h: text in the default font.
#include "platform/Kit.h"
#include "platform/Platform.h"

using platform::Kit;

unsigned MakeColor(int r, int g, int b) {
    // Out-of-range parts wrap rather than clamp: 256 becomes 0 and -1 becomes 255.
    return unsigned(r & 0xFF) << 16 | unsigned(g & 0xFF) << 8 | unsigned(b & 0xFF);
}

void DrawText(int x, int y, const char* text, unsigned colour, unsigned edge) {
    Kit& kit = Kit::Get();
    // Recorded before the early return, so the call is noted even when nothing can be drawn.
    kit.calls.Add("DrawText %d %d \"%s\" colour=%06x edge=%06x", x, y, text ? text : "", colour,
                  edge);
    if (!kit.text || !kit.painter.Active()) {
        return;
    }
    if (platform::TextImage* image = kit.text->Render(text, colour, edge)) {
        // The image is shifted left and up by its offset: at x 100 with offset 2 it is copied to
        // 98.
        kit.painter.CopyWhole(image->texture, x - image->offset, y - image->offset);
    }
}

int MeasureText(const char* text, int length, int fontHandle) {
    Kit& kit = Kit::Get();
    return kit.text ? kit.text->Measure(text, length) : 0;
}

void SetFontSize(int size) {
    Kit& kit = Kit::Get();
    // Remembered even while there is no text renderer.
    kit.fontSize = size;
    if (kit.text) {
        kit.text->SetSize(size);
    }
}

void SetFontType(int type) {
    Kit& kit = Kit::Get();
    kit.fontType = type;
    if (kit.text) {
        kit.text->SetType(type);
    }
}
