/*
 * Accepts sound bytes only if SDL can decode them as WAV or they look like the start of an Ogg
 * Vorbis stream, then hands out a voice that keeps none of them.
 */
#include "platform/SilentVoice.h"

#include <SDL.h>

#include <climits>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kOggMagic = "OggS";
constexpr std::string_view kVorbisHeader = "\x01vorbis";
// The Vorbis identification header sits in the first Ogg page.
constexpr std::size_t kFirstPageBytes = 64;

bool IsWav(const std::string& bytes) {
    // SDL takes the length as an int, so a larger size would not survive the cast.
    if (bytes.size() > std::size_t(INT_MAX)) {
        return false;
    }
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL close the stream, whether or not loading succeeds.
    if (stream == nullptr || SDL_LoadWAV_RW(stream, 1, &format, &samples, &length) == nullptr) {
        return false;
    }
    SDL_FreeWAV(samples);
    return true;
}

bool IsOggVorbis(const std::string& bytes) {
    const std::string_view view(bytes);
    // `substr` clamps to the end, so short input simply compares unequal.
    return view.substr(0, kOggMagic.size()) == kOggMagic &&
           view.substr(0, kFirstPageBytes).find(kVorbisHeader) != std::string_view::npos;
}

}  // namespace

std::unique_ptr<SilentVoice> SilentVoice::Create(const std::string& bytes) {
    if (!IsWav(bytes) && !IsOggVorbis(bytes)) {
        return nullptr;
    }
    return std::make_unique<SilentVoice>();
}

}  // namespace platform
