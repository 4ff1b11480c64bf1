#pragma once

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"

namespace fuzz {

// A headless engine on the shipped resources, as the game's tests run it. Nothing is echoed to
// the terminal: a fuzzer logs millions of refusals, and reads only crashes.
inline void StartHeadlessEngine() {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::UseDefaultRoots();
    engine::Prefs::OpenInMemory();
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = 1.0 / 60.0;
    engine::Engine::Init(options);
}

inline std::string_view Text(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
