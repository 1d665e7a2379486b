// The real sound backend on SDL_mixer: effects decoded at load into chunks
// (each play takes a free channel, so effects never cut each other) and
// music streamed from the file bytes while it plays.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "platform/LogFile.h"
#include "platform/SoundFileCheck.h"
#include "platform/SoundVoice.h"

namespace platform {

constexpr int kMixerChannels = 32;

// Opens the audio device; false (and logged) when there is none.
bool OpenMixer(LogFile& log);
void CloseMixer();

class ChunkVoice : public SoundVoice {
  public:
    // nullptr when the mixer cannot decode the bytes.
    static std::unique_ptr<ChunkVoice> Create(const std::string& bytes);
    explicit ChunkVoice(Mix_Chunk* chunk) : chunk_(chunk) {}
    ChunkVoice(const ChunkVoice&) = delete;
    ChunkVoice& operator=(const ChunkVoice&) = delete;
    ~ChunkVoice() override;

    void Play(bool loop, bool fromStart) override;
    void Stop() override;
    bool Playing() const override;
    void SetVolume(int volume) override;

  private:
    Mix_Chunk* chunk_;
    int channel_ = -1;
};

class MusicVoice : public SoundVoice {
  public:
    // nullptr when the mixer cannot open the bytes as music of that kind.
    static std::unique_ptr<MusicVoice> Create(std::string bytes, SoundFileKind kind);
    // The same, streamed from the file as it plays instead of held in memory.
    static std::unique_ptr<MusicVoice> Open(const std::string& path, SoundFileKind kind);
    explicit MusicVoice(std::string bytes) : bytes_(std::move(bytes)) {}
    MusicVoice(const MusicVoice&) = delete;
    MusicVoice& operator=(const MusicVoice&) = delete;
    ~MusicVoice() override;

    void Play(bool loop, bool fromStart) override;
    void Stop() override;
    bool Playing() const override;
    void SetVolume(int volume) override;

  private:
    static std::unique_ptr<MusicVoice> Start(std::unique_ptr<MusicVoice> voice, SDL_RWops* stream,
                                             SoundFileKind kind);

    // The mixer streams from these bytes (none for music opened from its file)
    // for as long as the music lives.
    std::string bytes_;
    Mix_Music* music_ = nullptr;
    int mixerVolume_ = MIX_MAX_VOLUME;
    // SDL_mixer plays one music at a time; this is the one started last.
    static MusicVoice* current_;
};

}  // namespace platform
