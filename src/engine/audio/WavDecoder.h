#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

// A WAV file that cannot be played; the text says what is wrong with it.
class WavFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decoded PCM: 16-bit samples, channels interleaved.
struct WavData {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> samples;
};

// Reads RIFF/WAVE files of 8- or 16-bit integer PCM, mono or stereo; 8-bit samples are widened
// to 16 bits. Anything else throws WavFormatError.
WavData DecodeWav(std::span<const unsigned char> bytes);

}  // namespace engine
