/*
 * Decodes an Ogg Vorbis file with libvorbisfile into interleaved float samples, replacing what the
 * clip held, and succeeds only if no read failed and at least one sample came out.
 */
#include "OggReader.h"

#include <vorbis/vorbisfile.h>

namespace audiogen {

namespace {

constexpr int kReadFrames = 4096;

}  // namespace

bool OggReader::Read(const std::string& path, AudioClip& clip) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    clip.channels = info->channels;
    clip.sampleRate = static_cast<int>(info->rate);
    clip.samples.clear();
    bool ok = true;
    int section = 0;
    while (true) {
        float** pcm = nullptr;
        // The count is an upper limit, and a call may return fewer frames. Zero means the end and
        // a negative value an error; both leave the loop by break so that ov_clear still runs.
        long frames = ov_read_float(&file, &pcm, kReadFrames, &section);
        if (frames == 0) {
            break;
        }
        if (frames < 0) {
            ok = false;
            break;
        }
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < clip.channels; ++c) {
                clip.samples.push_back(pcm[c][i]);
            }
        }
    }
    ov_clear(&file);
    return ok && !clip.samples.empty();
}

}  // namespace audiogen
