/*
 * Implements the coroutine side of routines: pooled frames, nesting, failure and the waits.
 * Awaiting a Routine hands it the caller's RoutineTask and makes it the task's current coroutine;
 * when it ends, FinalAwaiter returns to the caller or marks the task finished. The wait types
 * write into the task what it is waiting for and then suspend.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Freed routine frames by size in steps of kFrameStep, each list threaded through the frames
// themselves. Frames larger than the biggest step go to the heap as usual. Routines run on the
// main thread only.
constexpr std::size_t kFrameStep = 64;
// Pooled steps run from 1 to 63, so the largest pooled frame is 63 * 64 = 4032 bytes.
constexpr std::size_t kFrameSteps = 64;

struct FreeFrame {
    FreeFrame* next;
};

// Returns a reference so that callers can replace the head of the list.
FreeFrame*& FreeFrames(std::size_t step) {
    static FreeFrame* lists[kFrameSteps] = {};
    return lists[step];
}

// Rounds up: 64 bytes give step 1 and 65 give step 2.
std::size_t StepOf(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t step = StepOf(size);
    if (step >= kFrameSteps) return ::operator new(size);
    if (FreeFrame* frame = FreeFrames(step)) {
        FreeFrames(step) = frame->next;
        return frame;
    }
    // Allocates the full step rather than the requested size, so that the block fits any later
    // frame of the same step: 100 bytes take 128.
    return ::operator new(step * kFrameStep);
}

// The size must lead to the same step as in operator new, or the frame would join the wrong list.
// Pooled blocks are kept for reuse and not returned to the heap.
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t step = StepOf(size);
    if (step >= kFrameSteps) {
        ::operator delete(frame);
        return;
    }
    auto* freed = static_cast<FreeFrame*>(frame);
    freed->next = FreeFrames(step);
    FreeFrames(step) = freed;
}

// The frame held so far is destroyed first, and the source is left empty so that only one Routine
// owns the handle.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    RoutineTask* task = caller.promise().task;
    handle_.promise().task = task;
    handle_.promise().continuation = caller;
    if (task) task->current = handle_;
    // Returning the handle resumes the nested routine directly, so deep nesting does not grow the
    // native stack. If A awaits B and B awaits C, current is C, then B again once C ends.
    return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A routine stopped or failed inside a nested one does not go on with its caller.
    if (p.continuation && !(p.task && p.task->finished)) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    // Nothing is left to resume, so control goes back to whoever resumed the coroutine.
    return std::noop_coroutine();
}

// Final suspension follows this call, and the finished flag set here keeps FinalAwaiter from
// resuming the caller.
void Routine::promise_type::unhandled_exception() {
    Guard::ReportCurrent("routine", task ? task->owner : nullptr);
    if (task) task->finished = true;
}

namespace {
RoutineTask* TaskOf(Routine::Handle h) { return h.promise().task; }
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    // Without a task the coroutine still suspends, but no wait is recorded.
    if (RoutineTask* t = TaskOf(h)) {
        t->wait = WaitKind::NextFrame;
        t->frame = Time::FrameCount();
    }
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineTask* t = TaskOf(h)) t->wait = WaitKind::EndOfFrame;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineTask* t = TaskOf(h)) {
        t->wait = WaitKind::ScaledTime;
        // Stores an absolute moment on the scaled clock: 2.5 seconds asked for at time 10 gives
        // 12.5.
        t->until = Time::CurrentTime() + seconds;
        t->frame = Time::FrameCount();
    }
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineTask* t = TaskOf(h)) {
        t->wait = WaitKind::RealTime;
        t->until = Time::UnscaledTime() + seconds;
        t->frame = Time::FrameCount();
    }
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    if (RoutineTask* t = TaskOf(h)) {
        t->wait = WaitKind::Condition;
        // The condition is moved into the task, so one WaitUntil object serves a single wait.
        t->condition = std::move(condition);
        t->frame = Time::FrameCount();
    }
}

}  // namespace engine
