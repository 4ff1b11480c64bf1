// Images as textures load them from memory. A bad file gives no texture; a good one its pixels.
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    engine::Log::SetEchoToStderr(false);
    const auto texture = engine::Texture2D::LoadFromMemory(data, size, "fuzz");
    if (texture && texture->Pixels().size() != static_cast<std::size_t>(texture->Width()) * texture->Height() * 4) {
        std::abort();
    }
    return 0;
}
