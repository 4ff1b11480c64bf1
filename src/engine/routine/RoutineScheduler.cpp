/*
 * Keeps started coroutines in a list of tasks and resumes them from two passes, one for
 * next-frame, time and condition waits and one for end-of-frame waits. A task that ends or is
 * stopped is only marked finished; Sweep later destroys its coroutine frame and puts the record
 * aside for reuse. The depth counter covers steps and passes on the stack, and Start, Stop and
 * StopAll sweep only when it is zero, so they don't compact the list under a loop that is indexing
 * it.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A condition that throws ends its routine, as a throw inside the routine would.
bool ConditionHolds(RoutineTask& t) {
    if (!t.condition) return true;
    bool holds = false;
    if (!Guard::Run("routine's wait condition", t.owner, [&] { holds = t.condition(); })) t.finished = true;
    return holds;
}

constexpr std::size_t kTasksAtOnce = 64;

}  // namespace

RoutineScheduler::RoutineScheduler() {
    tasks_.reserve(kTasksAtOnce);
    doomed_.reserve(kTasksAtOnce);
    spare_.reserve(kTasksAtOnce);
}

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(const Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return {};
    std::unique_ptr<RoutineTask> task;
    if (spare_.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(spare_.back());
        spare_.pop_back();
    }
    task->id = nextId_++;
    task->owner = owner;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->current = task->root;
    RoutineTask& ref = *task;
    // Taken before the first step, because a routine that ends in that step is swept at once and
    // its record reset, id included.
    const RoutineHandle handle{task->id};
    tasks_.push_back(std::move(task));
    // The coroutine is created suspended, so this call runs its body up to the first wait before
    // Start returns.
    Step(ref);
    return handle;
}

void RoutineScheduler::Step(RoutineTask& task) {
    task.wait = WaitKind::None;
    task.running = true;
    ++depth_;
    task.current.resume();
    --depth_;
    task.running = false;
    // The root decides the end, since current can be the handle of a nested routine.
    if (task.root.done()) task.finished = true;
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t->id == handle.id) t->finished = true;
    }
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& t : tasks_) {
        if (t->owner == owner) {
            t->finished = true;
            // The owner is going away: nothing may resume into it, even a routine that is
            // itself running the call that stops it.
            t->owner = nullptr;
        }
    }
    if (depth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& t : tasks_) {
        if (t->id == handle.id) return !t->finished;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    const long long frame = Time::FrameCount();
    // Holds off the sweep at the end of each Step, so the indices below stay valid until the pass
    // is over.
    ++depth_;
    // Routines started while this pass runs wait for the next one.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        // A task stamped with frame 10 is passed over while the count is 10 and looked at again
        // from 11. Resuming a coroutine that is already running would be undefined behaviour.
        if (t.finished || t.running || t.frame >= frame) continue;
        bool ready = false;
        switch (t.wait) {
            case WaitKind::NextFrame: ready = true; break;
            // The small slack lets a sum of frame steps that lands a rounding error short of the
            // target still count as reached.
            case WaitKind::ScaledTime: ready = Time::CurrentTime() + 1e-9 >= t.until; break;
            case WaitKind::RealTime: ready = Time::UnscaledTime() + 1e-9 >= t.until; break;
            case WaitKind::Condition: ready = ConditionHolds(t); break;
            default: break;
        }
        // Finished is tested again because evaluating the condition may have ended the task.
        if (ready && !t.finished) Step(t);
    }
    --depth_;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++depth_;
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        // The index moves on after each step, so a routine that waits for the end of frame again
        // is resumed once per pass.
        if (!t.finished && !t.running && t.wait == WaitKind::EndOfFrame) Step(t);
    }
    --depth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Destroying a frame may destroy nested routines and run destructors that stop others (and
    // sweep again): the dead tasks leave the list first, and this loop takes any that follow.
    if (sweeping_) return;
    sweeping_ = true;
    for (;;) {
        // Live tasks slide down over the gaps: with A, finished B and C, C moves to slot 1 and the
        // resize drops the emptied slot 2.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            std::unique_ptr<RoutineTask>& t = tasks_[i];
            if (!t->finished || t->running) {
                if (kept != i) tasks_[kept] = std::move(t);
                ++kept;
            } else {
                doomed_.push_back(std::move(t));
            }
        }
        tasks_.resize(kept);
        if (doomed_.empty()) break;
        for (auto& t : doomed_) {
            if (t->root) t->root.destroy();
        }
        // Records are reset only after the whole batch of frames is gone, as a frame's promise
        // points back at its task.
        for (auto& t : doomed_) {
            *t = RoutineTask{};
            spare_.push_back(std::move(t));
        }
        doomed_.clear();
    }
    sweeping_ = false;
}

void RoutineScheduler::Clear() {
    // A task that is running survives this sweep and goes in a later one, once its step has
    // returned.
    for (auto& t : tasks_) t->finished = true;
    Sweep();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace engine
