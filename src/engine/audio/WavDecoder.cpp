/*
 * Walks the chunks of a RIFF/WAVE buffer and turns the first data chunk into 16-bit samples.
 * DecodeWav checks the header, has ReadFormat check the format chunk, and passes that format to
 * ReadSamples when the sample data turns up, so the format must come first. Chunks of other kinds
 * are skipped. Numbers are put together byte by byte in little-endian order, whatever the host's
 * byte order or the data's alignment.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>
#include <string>

namespace engine {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
    // The casts come before the shifts so that a top byte of 0x80 or more does not run into the
    // sign bit of an int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t frequency = 0;
    int blockAlign = 0;
    int bits = 0;
};

Format ReadFormat(const unsigned char* p, std::uint32_t size) {
    if (size < 16) throw WavFormatError("the format chunk is too short");
    Format f;
    f.tag = U16(p);
    f.channels = U16(p + 2);
    f.frequency = U32(p + 4);
    f.blockAlign = U16(p + 12);
    f.bits = U16(p + 14);
    // The extensible form carries the real format in the first two bytes of its sub-format id.
    if (f.tag == kFormatExtensible && size >= 26) f.tag = U16(p + 24);
    if (f.tag != kFormatPcm) throw WavFormatError("not integer PCM (format " + std::to_string(f.tag) + ")");
    // This check and the channel check also keep ReadSamples from dividing by zero.
    if (f.bits != 8 && f.bits != 16) throw WavFormatError(std::to_string(f.bits) + "-bit samples (8 or 16 only)");
    if (f.channels != 1 && f.channels != 2)
        throw WavFormatError(std::to_string(f.channels) + " channels (mono or stereo only)");
    if (f.frequency < 1000 || f.frequency > 384000)
        throw WavFormatError("a sample rate of " + std::to_string(f.frequency) + " Hz");
    // One block holds one sample per channel: 16-bit stereo needs 2 * 16 / 8 = 4 bytes.
    if (f.blockAlign != f.channels * f.bits / 8) throw WavFormatError("a block size that does not match the format");
    return f;
}

void ReadSamples(const Format& f, const unsigned char* p, std::uint32_t size, WavData& out) {
    const std::size_t count = size / static_cast<std::size_t>(f.bits / 8);
    // Drops an incomplete last frame: 11 bytes of 16-bit stereo give a count of 5, and 5 - 5 % 2
    // leaves 4 samples.
    out.samples.resize(count - count % static_cast<std::size_t>(f.channels));
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        if (f.bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes
            // 0 and 255 becomes 32512.
            out.samples[i] = static_cast<std::int16_t>((static_cast<int>(p[i]) - 128) * 256);
        } else {
            out.samples[i] = static_cast<std::int16_t>(U16(p + 2 * i));
        }
    }
}
}  // namespace

WavData DecodeWav(std::span<const unsigned char> bytes) {
    const unsigned char* data = bytes.data();
    const std::size_t size = bytes.size();
    // The length test comes first, so memcmp never reads past a short buffer.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        throw WavFormatError("not a RIFF/WAVE file");
    Format format;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const unsigned char* chunk = data + at;
        const std::uint32_t chunkSize = U32(chunk + 4);
        // The loop condition keeps this subtraction from going below zero, and comparing with the
        // bytes left avoids a sum that could overflow. Past this check the whole chunk body lies
        // inside the buffer.
        if (chunkSize > size - at - 8) throw WavFormatError("the file is truncated");
        const unsigned char* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            format = ReadFormat(body, chunkSize);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) throw WavFormatError("sample data comes before the format");
            WavData out;
            out.channels = format.channels;
            out.frequency = static_cast<int>(format.frequency);
            ReadSamples(format, body, chunkSize, out);
            return out;
        }
        // Chunks are padded to an even length.
        at += 8 + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
    }
    // Reached when the chunks run out; fewer than 8 bytes left at the end cannot hold a chunk
    // header and are ignored.
    throw WavFormatError(haveFormat ? "no sample data" : "no format chunk");
}

}  // namespace engine
