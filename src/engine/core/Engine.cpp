/*
 * Drives the game one frame at a time and lets modules hook into fixed points of it. Init stores
 * the options, Run repeats Frame until a quit, a signal or the frame limit, and Shutdown tears the
 * world down. Options, hooks and the hook epoch are shared by the whole process and are not locked
 * here.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <deque>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/PlayerNotice.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
EngineOptions options;
// A deque, so a hook that adds hooks (a module starting on first use) leaves the running one in place.
std::deque<std::function<void()>> hooks[static_cast<int>(FramePhase::Shutdown) + 1];
// Starts at 1, so a module that remembers 0 before its first registration never matches by
// accident.
std::uint64_t hookEpoch = 1;

// Indexed by FramePhase, so the order must follow the enumeration.
constexpr const char* kPhaseNames[] = {"poll-input hook", "after-update hook", "after-late hook",
                                       "render hook",     "end-of-frame hook", "shutdown hook"};

void RunHooks(FramePhase phase) {
    const auto& list = hooks[static_cast<int>(phase)];
    // By index: hooks added meanwhile run in this pass too.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::function<void()>& hook = list[i];
        Guard::Run(kPhaseNames[static_cast<int>(phase)], "", hook.target_type(), [&hook] { hook(); });
    }
}
}  // namespace

void Engine::Init(const EngineOptions& opts) {
    options = opts;
    Application::SetHeadless(opts.headless);
    // Without a seed the generator's state is left as it is.
    if (opts.seeded) Random::InitState(opts.seed);
}

const EngineOptions& Engine::Options() { return options; }

void Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks[static_cast<int>(phase)].push_back(std::move(hook));
}

std::uint64_t Engine::HookEpoch() { return hookEpoch; }

void Engine::Frame(double realSeconds) {
    World& world = World::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();
    RunHooks(FramePhase::PollInput);
    Time::Advance(realSeconds);
    // Starts run before updates, so an object waiting for its Start gets it ahead of this frame's
    // update pass.
    world.RunStarts();
    world.RunUpdates();
    routines.ResumeFrame();
    RunHooks(FramePhase::AfterUpdate);
    world.RunLateUpdates();
    RunHooks(FramePhase::AfterLate);
    world.RunGuiPass();
    RunHooks(FramePhase::Render);
    routines.ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // Destroyed objects are flushed only after the last hooks of the frame, and a scene switch
    // comes after that, so neither happens in the middle of a pass.
    world.FlushDestroyed();
    SceneManager::Step();
}

long long Engine::Run() {
    using clock = std::chrono::steady_clock;
    long long frames = 0;
    auto last = clock::now();
    const bool fixed = options.fixedDeltaTime > 0.0;
    // A negative limit means no limit, while 0 runs no frame at all.
    while (!Application::QuitRequested() && (options.maxFrames < 0 || frames < options.maxFrames)) {
        // A signal lets the frame it came in finish, then the run ends as after a quit.
        if (QuitSignals::Received()) {
            Application::Quit();
            break;
        }
        const auto frameStart = clock::now();
        const double real = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        // On the first frame almost no time has passed since last was set, so a nominal sixtieth
        // of a second is used instead.
        Frame(fixed ? options.fixedDeltaTime : (frames == 0 ? 1.0 / 60.0 : real));
        ++frames;
        const int target = Time::TargetFrameRate();
        if (!options.headless && target > 0) {
            // With a target of 50 the budget is 20 ms; a frame that took 5 ms sleeps for about 15.
            // The sleep counts towards the next frame's time, which is measured from start to
            // start.
            const auto budget = std::chrono::duration<double>(1.0 / target);
            const auto spent = clock::now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    return frames;
}

// The order matters: quit handlers and shutdown hooks run while the objects still exist, and only
// then is the world cleared.
void Engine::Shutdown() {
    World::Get().BroadcastApplicationQuit();
    RunHooks(FramePhase::Shutdown);
    World::Get().Clear();
}

void Engine::ResetForTests() {
    World::Get().Clear();
    RoutineScheduler::Get().Clear();
    SceneManager::Reset();
    Time::Reset();
    Application::ClearQuit();
    PlayerNotice::SetPresenter({});
    QuitSignals::ResetForTests();
    for (auto& list : hooks) list.clear();
    // Tells modules that their hooks are gone and must be added again.
    ++hookEpoch;
    options = EngineOptions{};
    Guard::ForgetReported();
}

}  // namespace engine
