/*
 * Encodes interleaved float samples to an Ogg Vorbis file. Write starts an Encoder, which puts out
 * the three header packets, then feeds it the audio in chunks and finishes the stream. After each
 * step the encoder is drained: blocks become packets, packets are gathered into pages, and full
 * pages go straight to the file.
 */
#include "VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace audiogen {

namespace {

constexpr int kChunkFrames = 1024;

// Holds every libvorbis / libogg state of one encode and frees it on every way out.
class Encoder {
  public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // If Start failed early, the stream, block and dsp states were never set up and must not
        // be cleared. The info goes last because the dsp state refers to it.
        if (started_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Start(int channels, int sampleRate, float quality, int32_t serial,
               const std::string& title, std::ofstream& out) {
        if (vorbis_encode_init_vbr(&info_, channels, sampleRate, quality) != 0) {
            return false;
        }
        vorbis_comment_add_tag(&comment_, "TITLE", title.c_str());
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, serial);
        started_ = true;
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentHeader);
        ogg_stream_packetin(&stream_, &codeHeader);
        // The audio must start on a fresh page.
        ogg_page page;
        // Flushing forces out pages that are not yet full, which pageout would hold back.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            WritePage(page, out);
        }
        return true;
    }

    void Feed(const float* interleaved, int frames, int channels, std::ofstream& out) {
        float** buffer = vorbis_analysis_buffer(&dsp_, frames);
        for (int i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) {
                buffer[c][i] = interleaved[i * channels + c];
            }
        }
        // Tells the encoder how many frames of the buffer were really filled. Only then can blocks
        // be taken out.
        vorbis_analysis_wrote(&dsp_, frames);
        Drain(out);
    }

    void Finish(std::ofstream& out) {
        // Zero frames mark the end of the stream, so the encoder releases its remaining blocks and
        // flags the last packet. Nothing may be fed after this.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain(out);
    }

  private:
    void Drain(std::ofstream& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            // Packets pass through the bitrate manager, so they are collected from it and not from
            // vorbis_analysis, whose packet argument is therefore null.
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    WritePage(page, out);
                }
            }
        }
    }

    static void WritePage(const ogg_page& page, std::ofstream& out) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    bool started_ = false;
};

}  // namespace

bool VorbisWriter::Write(const std::string& path, const std::vector<float>& interleaved,
                         int channels, int sampleRate, float quality, int32_t serial,
                         const std::string& title) {
    std::ofstream out(path, std::ios::binary);
    Encoder encoder;
    if (!out || !encoder.Start(channels, sampleRate, quality, serial, title, out)) {
        return false;
    }
    // Counts frames, not samples, so channels must not be zero. An incomplete last frame is
    // dropped.
    const size_t frames = interleaved.size() / channels;
    for (size_t first = 0; first < frames; first += kChunkFrames) {
        // The last chunk may be shorter: 2500 frames go in as 1024, 1024 and 452.
        int count = static_cast<int>(std::min<size_t>(kChunkFrames, frames - first));
        encoder.Feed(interleaved.data() + first * channels, count, channels, out);
    }
    encoder.Finish(out);
    return static_cast<bool>(out);
}

}  // namespace audiogen
