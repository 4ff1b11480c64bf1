#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Points of the frame where modules hook in their own work.
enum class FramePhase {
    PollInput,     // before time advances
    AfterUpdate,   // after Update and the frame's routines
    AfterLate,     // after LateUpdate: tweens and the like
    Render,
    EndOfFrame,    // after end-of-frame routines
    Shutdown,
};

struct EngineOptions {
    bool headless = false;
    double fixedDeltaTime = 0.0;  // > 0: every frame advances exactly this much
    long long maxFrames = -1;     // < 0: until quit
    std::uint32_t seed = 0;
    bool seeded = false;
};

// The frame loop: input, time, Start and Update, routines, LateUpdate, tweens, the GUI pass,
// render, end-of-frame routines, destruction and then a pending scene switch. Game code that
// throws anywhere in it is logged and the frame goes on (see Guard).
class Engine {
public:
    static void Init(const EngineOptions& options);
    static const EngineOptions& Options();
    static void AddHook(FramePhase phase, std::function<void()> hook);
    // Changes whenever the hooks are dropped (ResetForTests), so a module that adds its hook on
    // first use can tell whether it is still in place.
    static std::uint64_t HookEpoch();
    // One frame with this much real time behind it.
    static void Frame(double realSeconds);
    // Runs frames until quit or the frame limit; returns the number of frames run.
    static long long Run();
    static void Shutdown();
    // Drops every object, routine, scene and hook: a clean slate for tests.
    static void ResetForTests();
};

}  // namespace engine
