// Text in the default font through SDL_ttf. Rendered strings are kept as
// textures in a bounded cache, so a string redrawn every frame costs one copy.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/LogFile.h"
#include "platform/LruCache.h"
#include "platform/Texture.h"

namespace platform {

constexpr int kDefaultFontSize = 16;
constexpr std::size_t kTextCacheEntries = 256;
// Width of the edge drawn around text with an edge colour.
constexpr int kTextEdgeWidth = 1;

struct TextKey {
    std::string text;
    int size;
    std::uint32_t colour;
    std::uint32_t edge;
    bool antialiased;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

struct TextImage {
    Texture texture;
    // The picture's corner lies this far up and left of the text position.
    int offset = 0;
};

class TextRenderer {
  public:
    TextRenderer(SDL_Renderer* renderer, LogFile& log);
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    void SetSize(int size) { size_ = size; }
    // Types with bit 1 set are anti-aliased.
    void SetType(int type) { antialiased_ = (type & 2) != 0; }
    // An edge colour of 0 draws no edge. nullptr for empty text or without a font.
    TextImage* Render(const char* text, std::uint32_t colour, std::uint32_t edge);
    // Width of the first `length` bytes (all when negative), never splitting a character.
    int Measure(const char* text, int length);

  private:
    TTF_Font* Font(bool edged);
    SDL_Surface* RenderLine(TTF_Font* font, const char* text, std::uint32_t colour) const;

    SDL_Renderer* renderer_;
    LogFile& log_;
    int size_ = kDefaultFontSize;
    bool antialiased_ = false;
    // The font library and the font file, both looked for once, with the first text.
    bool fontSearched_ = false;
    bool ttfStarted_ = false;
    std::string fontFile_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    LruCache<TextKey, TextImage, TextKeyHash> cache_{kTextCacheEntries};
};

}  // namespace platform
