/*
 * Draws a line of text into a texture, or measures it, with one font file opened at each size
 * asked for. Render looks in cache_ first; on a miss it gets its fonts from Font, draws one or two
 * surfaces through RenderLine, merges them and uploads the result. SetSize and SetType only change
 * state that later calls read, and both values are part of the cache key, so older images stay
 * right for their own settings. The renderer must outlive this object, whose cache holds its
 * textures.
 */
#include "platform/TextRenderer.h"

#include <cstring>

#include "platform/FontLocator.h"

namespace platform {
namespace {

SDL_Color ToSdlColour(std::uint32_t rgb) {
    return {Uint8((rgb >> 16) & 0xFF), Uint8((rgb >> 8) & 0xFF), Uint8(rgb & 0xFF), 255};
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    // Multiplying before each XOR makes the order of the fields count, so swapping colour and edge
    // normally gives another hash.
    for (std::size_t part : {std::size_t(key.size), std::size_t(key.colour), std::size_t(key.edge),
                             std::size_t(key.antialiased)}) {
        hash = hash * 1000003u ^ part;
    }
    return hash;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, LogFile& log) : renderer_(renderer), log_(log) {}

TextRenderer::~TextRenderer() {
    cache_.Clear();
    // Fonts have to be closed before TTF_Quit; sizes that failed to open are stored as nullptr and
    // skipped.
    for (auto& [key, font] : fonts_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

TextImage* TextRenderer::Render(const char* text, std::uint32_t colour, std::uint32_t edge) {
    if (text == nullptr || *text == '\0') {
        return nullptr;
    }
    TextKey key{text, size_, colour, edge, antialiased_};
    if (TextImage* cached = cache_.Find(key)) {
        return cached;
    }
    TTF_Font* font = Font(false);
    TTF_Font* edgeFont = edge != 0 ? Font(true) : nullptr;
    if (font == nullptr || (edge != 0 && edgeFont == nullptr)) {
        return nullptr;
    }
    SDL_Surface* picture = RenderLine(font, text, colour);
    if (picture == nullptr) {
        return nullptr;
    }
    int offset = 0;
    if (edgeFont != nullptr) {
        SDL_Surface* outline = RenderLine(edgeFont, text, edge);
        // The outlined picture is larger by the edge width on each side, so the fill is laid in at
        // (1, 1), and offset 1 records how far the text sits inside. If no outline could be drawn,
        // the plain picture is used with offset 0.
        if (outline != nullptr) {
            SDL_Rect at{kTextEdgeWidth, kTextEdgeWidth, picture->w, picture->h};
            SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(picture, nullptr, outline, &at);
            SDL_FreeSurface(picture);
            picture = outline;
            offset = kTextEdgeWidth;
        }
    }
    TextImage image;
    image.offset = offset;
    image.texture.handle.reset(SDL_CreateTextureFromSurface(renderer_, picture));
    image.texture.width = picture->w;
    image.texture.height = picture->h;
    SDL_FreeSurface(picture);
    if (!image.texture.handle) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(image.texture.handle.get(), SDL_BLENDMODE_BLEND);
    // The cache owns the image and is bounded, so the pointer is for use now, not for keeping
    // across later Render calls.
    return &cache_.Insert(key, std::move(image));
}

int TextRenderer::Measure(const char* text, int length) {
    TTF_Font* font = Font(false);
    if (text == nullptr || font == nullptr) {
        return 0;
    }
    std::size_t end = std::strlen(text);
    if (length >= 0 && std::size_t(length) < end) {
        end = std::size_t(length);
        // In "aé", bytes 61 C3 A9, a length of 2 would cut before A9, a continuation byte; one
        // step back leaves "a".
        while (end > 0 && IsContinuationByte(text[end])) {
            --end;
        }
    }
    const std::string part(text, end);
    int width = 0;
    if (part.empty() || TTF_SizeUTF8(font, part.c_str(), &width, nullptr) != 0) {
        return 0;
    }
    return width;
}

TTF_Font* TextRenderer::Font(bool edged) {
    // The outline is a setting of the font object itself, so plain and edged text of one size need
    // two separately opened fonts.
    const auto key = std::make_pair(size_, edged);
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    if (!fontSearched_) {
        fontSearched_ = true;
        // Started with the first text, as many scenes draw none.
        ttfStarted_ = TTF_Init() == 0;
        if (!ttfStarted_) {
            log_.Write("SDL_ttf: %s", TTF_GetError());
        }
        fontFile_ = FindDefaultFontFile();
        if (fontFile_.empty()) {
            log_.Write("no default font found through fontconfig");
        }
    }
    if (!ttfStarted_ || fontFile_.empty() || size_ <= 0) {
        return nullptr;
    }
    // A size that failed stays failed, so the log gets one line for it.
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size_);
    if (font == nullptr) {
        log_.Write("font %s: %s", fontFile_.c_str(), TTF_GetError());
    } else if (edged) {
        TTF_SetFontOutline(font, kTextEdgeWidth);
    }
    fonts_[key] = font;
    return font;
}

SDL_Surface* TextRenderer::RenderLine(TTF_Font* font, const char* text,
                                      std::uint32_t colour) const {
    SDL_Surface* rendered = antialiased_ ? TTF_RenderUTF8_Blended(font, text, ToSdlColour(colour))
                                         : TTF_RenderUTF8_Solid(font, text, ToSdlColour(colour));
    // Solid text comes as 8-bit palette pixels and is converted; blended text is already ARGB8888
    // and passes through. The caller frees the surface returned.
    if (rendered == nullptr || rendered->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return rendered;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

}  // namespace platform
