#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

struct RoutineTask {
    std::uint64_t id = 0;
    const Behaviour* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    long long frame = 0;
    std::function<bool()> condition;
    bool finished = false;
    bool running = false;
};

// Steps every routine at its point of the frame.
class RoutineScheduler {
public:
    static RoutineScheduler& Get();
    // Room for as many routines at once as a game runs, so starting and ending them makes nothing.
    RoutineScheduler();

    RoutineHandle Start(const Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;

    // Routines waiting for the next frame, for time or for a condition.
    void ResumeFrame();
    // Routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    void Clear();
    std::size_t Count() const;

private:
    void Step(RoutineTask& task);
    void Sweep();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    // Ended tasks on their way out, and tasks kept for the next routines started.
    std::vector<std::unique_ptr<RoutineTask>> doomed_;
    std::vector<std::unique_ptr<RoutineTask>> spare_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    bool sweeping_ = false;
};

}  // namespace engine
