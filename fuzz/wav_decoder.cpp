// WAV files as the audio module decodes them. A bad file may only be refused with
// WavFormatError, and what is decoded holds whole frames of the channels it names.
#include <cstdlib>

#include "engine/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    try {
        const engine::WavData wav = engine::DecodeWav({data, size});
        if (wav.channels < 1 || wav.samples.size() % static_cast<std::size_t>(wav.channels) != 0) std::abort();
    } catch (const engine::WavFormatError&) {
    }
    return 0;
}
