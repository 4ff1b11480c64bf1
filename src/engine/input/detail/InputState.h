#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine::detail {

// Where a finger comes from: the mouse, a touch screen finger or a script gesture; with the
// source's own id it names one finger for as long as it is down.
enum class FingerSource { Mouse, Screen, Script };

// Everything Input reports, built up from raw presses, moves and releases between two polls and
// turned into one frame's state by EndPoll. Raw events may arrive in any pattern; a press and
// release between two polls is still reported over two frames.
class InputState {
public:
    InputState();
    void Reset();

    void BeginPoll(double now);
    void EndPoll();

    void FingerDown(FingerSource source, std::int64_t id, const glm::vec2& pos);
    void FingerMove(FingerSource source, std::int64_t id, const glm::vec2& pos);
    void FingerUp(FingerSource source, std::int64_t id, const glm::vec2& pos, bool canceled = false);
    void CancelAllFingers();
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void ReleaseAllKeys();
    void MouseMove(const glm::vec2& pos);
    void MouseButton(int button, bool down);
    void MouseWheel(float steps);
    void Text(const char* utf8);
    void SetScriptTilt(float x);
    void SetDesktopTilt(bool enabled) { desktopTilt_ = enabled; }

    bool LoadScript(std::string_view text, std::string* error);
    bool ScriptFinished() const;

    const std::vector<Touch>& Touches() const { return touches_; }
    void Claim(int fingerId);
    bool Claimed(int fingerId) const;
    glm::vec2 Mouse() const { return mouse_; }
    bool Button(int b) const { return b >= 0 && b < 3 && buttons_[b].held; }
    bool ButtonDown(int b) const { return b >= 0 && b < 3 && buttons_[b].down; }
    bool ButtonUp(int b) const { return b >= 0 && b < 3 && buttons_[b].up; }
    float Wheel() const { return wheel_; }
    bool Key(KeyCode k) const { return keys_[Index(k)].held; }
    bool KeyWentDown(KeyCode k) const { return keys_[Index(k)].down; }
    bool KeyWentUp(KeyCode k) const { return keys_[Index(k)].up; }
    bool AnyHeld() const;
    bool AnyDown() const;
    const std::string& TextThisFrame() const { return text_; }
    glm::vec3 Acceleration() const { return {tilt_, 0.0f, 0.0f}; }

private:
    struct Finger {
        FingerSource source;
        std::int64_t sourceId;
        int id;
        glm::vec2 downPos, pos, reportedPos;
        double changedAt;  // when it last began or moved, as reported
        int tapCount;
        bool fresh, released, canceled, reportedEnd;
    };
    // A held thing with edges: held now, went down this frame, went up this frame, and a release
    // that waits a frame because the press came in the same poll.
    struct Edge {
        bool held = false, down = false, up = false, releaseNextPoll = false;
        void Press();
        void Release();
        void NextFrame();
    };
    struct Gesture {
        const InputScriptCommand* cmd;
        bool down;
    };
    static std::size_t Index(KeyCode k) {
        const auto i = static_cast<std::size_t>(k);
        return i < static_cast<std::size_t>(KeyCode::Count) ? i : 0;
    }
    // The finger of that source and id that is still down, or none.
    Finger* FindFinger(FingerSource source, std::int64_t id);
    // The lowest finger id no finger in the list holds; TakeFingerId marks it held.
    int TakeFingerId();
    bool FingerIdHeld(int id) const;
    // Drops the fingers whose end has been reported and gives their ids back.
    void DropEndedFingers();
    void PlayScript();
    void ReportTouches();
    void UpdateTilt();

    std::vector<Finger> fingers_;
    // Lookups that a script of thousands of touches at once must not pay for with scans: the id
    // of each finger still down by where it comes from, the place in fingers_ of each id held
    // (-1 for none), and the ids given back, lowest first.
    std::map<std::pair<FingerSource, std::int64_t>, int> down_;
    std::vector<int> slotOfId_;
    std::priority_queue<int, std::vector<int>, std::greater<>> freeIds_;
    std::vector<Touch> touches_;
    std::unordered_set<int> claims_;
    std::array<Edge, static_cast<std::size_t>(KeyCode::Count)> keys_;
    std::array<Edge, 3> buttons_;
    glm::vec2 mouse_{0.0f};
    float wheel_ = 0.0f;
    std::string text_;
    double now_ = 0.0;
    double lastPoll_ = 0.0;
    // The last released finger, for counting quick taps at one place.
    double lastTapTime_ = -1e9;
    glm::vec2 lastTapPos_{0.0f};
    int lastTapCount_ = 0;
    float tilt_ = 0.0f;
    bool scriptTilting_ = false;
    bool desktopTilt_ = false;

    std::vector<InputScriptCommand> script_;
    std::size_t nextCommand_ = 0;
    std::vector<Gesture> gestures_;
    double scriptStart_ = 0.0;
    bool scriptWaiting_ = false;
};

InputState& TheInput();

}  // namespace engine::detail
