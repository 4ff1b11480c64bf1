// Playing an input script: commands fire at the first poll at or after their time, gestures move
// their finger in a straight line over their duration.
#include <algorithm>

#include "engine/input/detail/InputState.h"

namespace engine::detail {

namespace {
// Fixed-step frames add up to times such as 0.4999999; a command at 0.5 belongs to that poll.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool InputState::LoadScript(std::string_view text, std::string* error) {
    // Parsed before anything is changed, so a bad script leaves the one already playing
    // undisturbed.
    InputScriptParse parsed = ParseInputScript(text);
    if (!parsed.error.empty()) {
        if (error) *error = parsed.error;
        return false;
    }
    // Gestures point at commands inside `script_`, so their fingers are lifted as canceled touches
    // and the list is emptied before the commands are replaced.
    for (const Gesture& g : gestures_) {
        if (Finger* f = FindFinger(FingerSource::Script, g.cmd->line)) FingerUp(FingerSource::Script, g.cmd->line, f->pos, true);
    }
    gestures_.clear();
    script_ = std::move(parsed.commands);
    gestures_.reserve(script_.size());
    nextCommand_ = 0;
    // The clock starts at the next poll and not here, so time 0 is that poll's time.
    scriptWaiting_ = true;
    return true;
}

bool InputState::ScriptFinished() const { return nextCommand_ >= script_.size() && gestures_.empty(); }

void InputState::PlayScript() {
    if (ScriptFinished()) return;
    if (scriptWaiting_) {
        scriptStart_ = now_;
        scriptWaiting_ = false;
    }
    const double t = now_ - scriptStart_ + kTimeSlack;
    using Kind = InputScriptCommand::Kind;
    while (nextCommand_ < script_.size() && script_[nextCommand_].time <= t) {
        const InputScriptCommand& cmd = script_[nextCommand_++];
        switch (cmd.kind) {
            case Kind::Swipe:
            case Kind::Tap:
            case Kind::Hold:
                FingerDown(FingerSource::Script, cmd.line, cmd.from);
                // The finger with id 0 doubles as the left mouse button; a script finger that gets
                // another id, because 0 is taken, leaves the button alone.
                if (Finger* f = FindFinger(FingerSource::Script, cmd.line); f && f->id == 0) buttons_[0].Press();
                gestures_.push_back({&cmd, true});
                break;
            case Kind::KeyDown: KeyDown(cmd.key); break;
            case Kind::KeyUp: KeyUp(cmd.key); break;
            case Kind::KeyPress:
                KeyDown(cmd.key);
                // For a key that was up, its Edge holds this release back until the next poll, so
                // both edges are seen.
                KeyUp(cmd.key);
                break;
            case Kind::Tilt: SetScriptTilt(cmd.tilt); break;
            case Kind::Type: Text(cmd.text.c_str()); break;
            case Kind::Scroll: MouseWheel(cmd.wheel); break;
        }
    }
    // Finished gestures leave in one pass, the others keeping their order.
    std::size_t kept = 0;
    for (const Gesture& gesture : gestures_) {
        const InputScriptCommand& cmd = *gesture.cmd;
        // A swipe at 0.5 lasting 0.1 is halfway at t = 0.55, so going from (270,600) to (270,300)
        // it is at (270,450). A tap has no duration and is done at once; ReportTouches still shows
        // its beginning first.
        const double progress = cmd.duration > 0.0 ? (t - cmd.time) / cmd.duration : 1.0;
        Finger* f = FindFinger(FingerSource::Script, cmd.line);
        if (progress < 1.0 && f) {
            FingerMove(FingerSource::Script, cmd.line, glm::mix(cmd.from, cmd.to, static_cast<float>(std::max(0.0, progress))));
            gestures_[kept++] = gesture;
            continue;
        }
        // Without a finger, as after CancelAllFingers or a lost id, there is nothing to lift and
        // the gesture is simply dropped.
        if (f) {
            const bool wasFirst = f->id == 0;
            FingerUp(FingerSource::Script, cmd.line, cmd.to);
            if (wasFirst) buttons_[0].Release();
        }
    }
    gestures_.resize(kept);
}

}  // namespace engine::detail
