/*
 * Collects finger, mouse and key events between BeginPoll and EndPoll and turns them into one
 * picture per frame. BeginPoll retires finished fingers and clears the edges, the event methods
 * record changes, and EndPoll plays the script, lists the touches and moves the tilt. A press or
 * touch that starts and ends within one poll is spread over two frames, so that neither edge is
 * lost. A finger is looked up by its source's own id but reported under a small reusable one.
 */
#include "engine/input/detail/InputState.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace engine::detail {

namespace {
// Two taps count as one double tap when the second begins this soon after the first ended and
// this close to it; a touch that travelled further than the radius was a swipe, not a tap.
constexpr double kMultiTapSeconds = 0.35;
// At 160 dpi this is 48 pixels; the floor of 24 applies below 80 dpi.
float TapRadius() { return std::max(24.0f, Screen::Dpi() * 0.3f); }
// How fast the arrow keys tilt the desktop "phone" (full tilt in a fifth of a second).
constexpr float kTiltPerSecond = 5.0f;
}  // namespace

InputState& TheInput() {
    static InputState state;
    return state;
}

void InputState::Edge::Press() {
    if (held) return;
    held = true;
    down = true;
    releaseNextPoll = false;
}

// When press and release arrive in one poll, this frame sees held and down, and the next NextFrame
// clears held and sets up. A key pressed in an earlier frame is released at once.
void InputState::Edge::Release() {
    if (!held) return;
    if (down) {
        releaseNextPoll = true;  // pressed since the last poll: let this frame see it held
        return;
    }
    held = false;
    up = true;
}

void InputState::Edge::NextFrame() {
    down = false;
    up = false;
    if (releaseNextPoll) {
        releaseNextPoll = false;
        held = false;
        up = true;
    }
}

InputState::InputState() { Reset(); }

void InputState::Reset() {
    fingers_.clear();
    fingers_.reserve(16);
    down_.clear();
    slotOfId_.clear();
    freeIds_ = {};
    touches_.clear();
    touches_.reserve(16);
    claims_.clear();
    keys_.fill(Edge{});
    buttons_.fill(Edge{});
    mouse_ = glm::vec2(0.0f);
    wheel_ = 0.0f;
    text_.clear();
    now_ = lastPoll_ = 0.0;
    // Far enough back that the first touch does not count as a repeated tap.
    lastTapTime_ = -1e9;
    lastTapCount_ = 0;
    tilt_ = 0.0f;
    scriptTilting_ = false;
    desktopTilt_ = false;
    script_.clear();
    nextCommand_ = 0;
    gestures_.clear();
    scriptWaiting_ = false;
}

void InputState::BeginPoll(double now) {
    lastPoll_ = now_;
    now_ = now;
    // Ended fingers go only now, so their ids and claims stay valid through the frame that
    // reported the end.
    DropEndedFingers();
    for (auto& k : keys_) k.NextFrame();
    for (auto& b : buttons_) b.NextFrame();
    wheel_ = 0.0f;
    text_.clear();
}

void InputState::EndPoll() {
    // The script plays first, so the fingers and keys it starts belong to this frame's report.
    PlayScript();
    ReportTouches();
    UpdateTilt();
}

// Goes from the source's id to the finger id in `down_`, then through `slotOfId_` to the place in
// `fingers_`. The pointer holds only until `fingers_` grows or is compacted. A released finger is
// no longer found, even while its end waits to be reported.
InputState::Finger* InputState::FindFinger(FingerSource source, std::int64_t id) {
    const auto found = down_.find({source, id});
    if (found == down_.end()) return nullptr;
    return &fingers_[static_cast<std::size_t>(slotOfId_[static_cast<std::size_t>(found->second)])];
}

int InputState::TakeFingerId() {
    // Every id below the list's end that is not given back is held, so the lowest free one is
    // the lowest given back, or the next new one.
    int id = static_cast<int>(slotOfId_.size());
    if (!freeIds_.empty()) {
        id = freeIds_.top();
        freeIds_.pop();
    } else {
        slotOfId_.push_back(-1);
    }
    // This is the place the caller's push_back will fill, so nothing else may be added to
    // `fingers_` in between.
    slotOfId_[static_cast<std::size_t>(id)] = static_cast<int>(fingers_.size());
    return id;
}

bool InputState::FingerIdHeld(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < slotOfId_.size() && slotOfId_[static_cast<std::size_t>(id)] >= 0;
}

// Closes the gaps in order and keeps `slotOfId_` in step: when the first of three fingers has
// ended, the others move from slots 1 and 2 to 0 and 1. Their ids do not change, and -1 marks a
// free id.
void InputState::DropEndedFingers() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        const Finger& f = fingers_[i];
        if (f.reportedEnd) {
            claims_.erase(f.id);
            slotOfId_[static_cast<std::size_t>(f.id)] = -1;
            freeIds_.push(f.id);
            continue;
        }
        slotOfId_[static_cast<std::size_t>(f.id)] = static_cast<int>(kept);
        if (kept != i) fingers_[kept] = f;
        ++kept;
    }
    fingers_.resize(kept);
}

void InputState::FingerDown(FingerSource source, std::int64_t id, const glm::vec2& pos) {
    if (FindFinger(source, id)) return;
    const bool repeat = now_ - lastTapTime_ <= kMultiTapSeconds && glm::distance(pos, lastTapPos_) <= TapRadius();
    Finger f{source, id, TakeFingerId(), pos, pos, pos, now_, repeat ? lastTapCount_ + 1 : 1, true, false, false, false};
    claims_.erase(f.id);
    down_.emplace(std::pair{source, id}, f.id);
    fingers_.push_back(f);
    mouse_ = pos;
}

void InputState::FingerMove(FingerSource source, std::int64_t id, const glm::vec2& pos) {
    if (Finger* f = FindFinger(source, id)) {
        f->pos = pos;
        mouse_ = pos;
    }
}

void InputState::FingerUp(FingerSource source, std::int64_t id, const glm::vec2& pos, bool canceled) {
    Finger* f = FindFinger(source, id);
    if (!f) return;
    f->pos = pos;
    f->released = true;
    f->canceled = canceled;
    // Frees the source's id at once, so it can go down again as a new touch before this one's end
    // is reported.
    down_.erase({source, id});
    mouse_ = pos;
    const bool wasTap = !canceled && glm::distance(f->downPos, pos) <= TapRadius();
    lastTapTime_ = now_;
    lastTapPos_ = pos;
    // A first tap stores 1, so a quick second one gets 2; a swipe or a canceled touch stores 0,
    // and the next touch starts again at 1.
    lastTapCount_ = wasTap ? f->tapCount : 0;
}

void InputState::CancelAllFingers() {
    for (Finger& f : fingers_) {
        if (!f.released) FingerUp(f.source, f.sourceId, f.pos, true);
    }
    // Script commands not yet reached are kept and still play.
    gestures_.clear();
}

void InputState::KeyDown(KeyCode key) { keys_[Index(key)].Press(); }
void InputState::KeyUp(KeyCode key) { keys_[Index(key)].Release(); }

void InputState::ReleaseAllKeys() {
    for (auto& k : keys_) k.Release();
    for (auto& b : buttons_) b.Release();
}

void InputState::MouseMove(const glm::vec2& pos) {
    mouse_ = pos;
    // A script can hold button 0 with no mouse finger down; FingerMove then finds nothing and only
    // the pointer moves.
    if (buttons_[0].held) FingerMove(FingerSource::Mouse, 0, pos);
}

void InputState::MouseButton(int button, bool down) {
    if (button < 0 || button >= 3) return;
    if (down) {
        buttons_[button].Press();
    } else {
        buttons_[button].Release();
    }
    if (button != 0) return;
    if (down) {
        FingerDown(FingerSource::Mouse, 0, mouse_);
    } else {
        FingerUp(FingerSource::Mouse, 0, mouse_);
    }
}

void InputState::MouseWheel(float steps) { wheel_ += steps; }
void InputState::Text(const char* utf8) { text_ += utf8; }

void InputState::SetScriptTilt(float x) {
    tilt_ = std::clamp(x, -1.0f, 1.0f);
    scriptTilting_ = true;
}

void InputState::Claim(int fingerId) {
    if (FingerIdHeld(fingerId)) claims_.insert(fingerId);
}

bool InputState::Claimed(int fingerId) const { return claims_.contains(fingerId); }

bool InputState::AnyHeld() const {
    // Skips the first entry, which is KeyCode::None; mouse buttons do not count.
    return std::any_of(keys_.begin() + 1, keys_.end(), [](const Edge& e) { return e.held; });
}

bool InputState::AnyDown() const {
    return std::any_of(keys_.begin() + 1, keys_.end(), [](const Edge& e) { return e.down; });
}

void InputState::ReportTouches() {
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.tapCount = f.tapCount;
        // A new touch is shown where it began, even if it has moved or ended since. Down at
        // (10,10) and up at (40,10) in one poll gives Began at (10,10), then Ended at (40,10) with
        // a delta of (30,0).
        if (f.fresh) {
            f.fresh = false;
            t.phase = TouchPhase::Began;
            t.position = f.downPos;
            f.reportedPos = f.downPos;
            f.changedAt = now_;
        } else if (f.released) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.position = f.pos;
            t.deltaPosition = f.pos - f.reportedPos;
            t.deltaTime = static_cast<float>(now_ - f.changedAt);
            f.reportedEnd = true;
        } else {
            t.position = f.pos;
            t.deltaPosition = f.pos - f.reportedPos;
            t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
            t.deltaTime = static_cast<float>(now_ - f.changedAt);
            f.reportedPos = f.pos;
            if (t.phase == TouchPhase::Moved) f.changedAt = now_;
        }
        touches_.push_back(t);
    }
}

void InputState::UpdateTilt() {
    if (scriptTilting_ || !desktopTilt_) return;
    const float target = (Key(KeyCode::RightArrow) ? 1.0f : 0.0f) - (Key(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    // At 60 polls a second a step is about 0.083, so full tilt takes 12 polls; a clock that runs
    // backwards gives a step of 0.
    const float step = kTiltPerSecond * static_cast<float>(std::max(0.0, now_ - lastPoll_));
    tilt_ = tilt_ < target ? std::min(target, tilt_ + step) : std::max(target, tilt_ - step);
}

}  // namespace engine::detail
