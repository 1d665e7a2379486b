/*
 * Plays sounds through SDL_mixer, either as decoded chunks on mixer channels or as the single
 * streamed music. OpenMixer must succeed before a voice is created, and voices must be destroyed
 * before CloseMixer because their destructors still call the mixer. A chunk voice remembers its
 * last channel and checks it again before halting it, while music voices share current_ to tell
 * which of them the mixer's one music belongs to.
 */
#include "platform/MixerVoices.h"

#include <SDL.h>

#include <climits>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;

// Maps 0..255 onto 0..MIX_MAX_VOLUME (128), rounding down: 255 gives 128, 100 gives 50 and 1 is
// already silent.
int MixerVolume(int volume) {
    return volume * MIX_MAX_VOLUME / 255;
}

// The stream borrows the bytes without copying, so the string must outlive it; SDL takes the
// length as an int, hence the limit.
SDL_RWops* ReadOnlyStream(const std::string& bytes) {
    return bytes.size() > std::size_t(INT_MAX)
               ? nullptr
               : SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

}  // namespace

MusicVoice* MusicVoice::current_ = nullptr;

bool OpenMixer(LogFile& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Write("audio: %s", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
        log.Write("audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixerChannels);
    return true;
}

void CloseMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<ChunkVoice> ChunkVoice::Create(const std::string& bytes) {
    SDL_RWops* stream = ReadOnlyStream(bytes);
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (chunk == nullptr) {
        return nullptr;
    }
    // The mixer converts into a buffer sized for its widest step (four times a
    // mono 16-bit file) and keeps all of it; the samples need half of that.
    if (chunk->allocated != 0 && chunk->alen > 0) {
        // If shrinking fails, the old buffer is still valid and stays in use.
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) {
            chunk->abuf = static_cast<Uint8*>(fitted);
        }
    }
    return std::make_unique<ChunkVoice>(chunk);
}

ChunkVoice::~ChunkVoice() {
    // Freeing halts every channel still playing the chunk.
    Mix_FreeChunk(chunk_);
}

void ChunkVoice::Play(bool loop, bool fromStart) {
    if (Playing()) {
        if (!fromStart) {
            return;
        }
        // Without this halt the old sound would play on while channel_ moved to the new one, out
        // of reach of Stop.
        Mix_HaltChannel(channel_);
    }
    channel_ = Mix_PlayChannel(-1, chunk_, loop ? -1 : 0);
}

void ChunkVoice::Stop() {
    if (Playing()) {
        Mix_HaltChannel(channel_);
    }
}

bool ChunkVoice::Playing() const {
    // The mixer may have given the channel to another chunk since, and Stop must not cut that one
    // off.
    return channel_ >= 0 && Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_;
}

void ChunkVoice::SetVolume(int volume) {
    Mix_VolumeChunk(chunk_, MixerVolume(volume));
}

std::unique_ptr<MusicVoice> MusicVoice::Create(std::string bytes, SoundFileKind kind) {
    auto voice = std::make_unique<MusicVoice>(std::move(bytes));
    // Taken from the voice's own copy, because moving a short string can change where its
    // characters lie.
    SDL_RWops* stream = ReadOnlyStream(voice->bytes_);
    return Start(std::move(voice), stream, kind);
}

std::unique_ptr<MusicVoice> MusicVoice::Open(const std::string& path, SoundFileKind kind) {
    return Start(std::make_unique<MusicVoice>(std::string()), SDL_RWFromFile(path.c_str(), "rb"),
                 kind);
}

std::unique_ptr<MusicVoice> MusicVoice::Start(std::unique_ptr<MusicVoice> voice, SDL_RWops* stream,
                                              SoundFileKind kind) {
    // Naming the type keeps the mixer from guessing one and waking another decoder.
    const Mix_MusicType type = kind == SoundFileKind::Wav ? MUS_WAV : MUS_OGG;
    voice->music_ = stream != nullptr ? Mix_LoadMUSType_RW(stream, type, 1) : nullptr;
    return voice->music_ != nullptr ? std::move(voice) : nullptr;
}

MusicVoice::~MusicVoice() {
    if (current_ == this) {
        Mix_HaltMusic();
        // Keeps a later voice at the same address from passing for the current one.
        current_ = nullptr;
    }
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
    }
}

void MusicVoice::Play(bool loop, bool fromStart) {
    if (Playing() && !fromStart) {
        return;
    }
    // The music volume is global to the mixer, so the previous voice's level would otherwise carry
    // over.
    Mix_VolumeMusic(mixerVolume_);
    if (Mix_PlayMusic(music_, loop ? -1 : 0) == 0) {
        current_ = this;
    }
}

void MusicVoice::Stop() {
    if (Playing()) {
        Mix_HaltMusic();
    }
}

bool MusicVoice::Playing() const {
    return current_ == this && Mix_PlayingMusic() != 0;
}

void MusicVoice::SetVolume(int volume) {
    // Kept even when another voice is current, for the next Play to apply.
    mixerVolume_ = MixerVolume(volume);
    if (current_ == this) {
        Mix_VolumeMusic(mixerVolume_);
    }
}

}  // namespace platform
