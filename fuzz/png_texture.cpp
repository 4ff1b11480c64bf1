// PNG files as textures load them from memory. A bad file gives no texture; a good one its
// pixels. Only PNG files are tried: the game's images are PNG, and the image library's other
// formats make textures of millions of pixels out of a few bytes, which hold a fuzzer to a crawl.
#include <cstdlib>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return 0;
    engine::Log::SetEchoToStderr(false);
    const auto texture = engine::Texture2D::LoadFromMemory(data, size, "fuzz");
    if (texture && texture->Pixels().size() != static_cast<std::size_t>(texture->Width()) * texture->Height() * 4) {
        std::abort();
    }
    return 0;
}
