// Which sound files the kit hands to the mixer. The mixer guesses a format
// from the bytes and some of its decoders trust their headers (a WAV of 0
// channels divides by zero), so only RIFF WAVE PCM and Ogg Vorbis files whose
// headers describe real audio get through; anything else is a missing file.
#pragma once

#include <string_view>

namespace platform {

enum class SoundFileKind { Unusable, Wav, OggVorbis };

SoundFileKind CheckSoundFile(std::string_view bytes);

}  // namespace platform
