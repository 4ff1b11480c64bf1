/*
 * Forwards the static input calls to one shared InputState and drives that state through the frame
 * hook. Init clears the state and hooks Poll into the PollInput phase. Poll opens the frame, feeds
 * window events in, closes it so that the script and the touches are worked out, then claims
 * touches for the overlay. The query methods read what the last poll left.
 */
#include "engine/input/Input.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/detail/InputState.h"
#include "engine/input/detail/SdlEvents.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
using detail::TheInput;

// A file read to its end; a directory, or a file that fails part way, is an error, not an
// empty or shortened text.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& why) {
    // The deleter closes the file on each return below; it is not called when fopen gave null.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
    if (std::ferror(file.get())) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

// A function-local static exists from its first use, so the test can be set before or after Init.
std::function<bool(const glm::vec2&)>& OverlayHitTest() {
    static std::function<bool(const glm::vec2&)> covers;
    return covers;
}

void ClaimTouchesOnTheOverlay() {
    const auto& covers = OverlayHitTest();
    if (!covers) return;
    for (const Touch& t : TheInput().Touches()) {
        // Tested only on a touch's first frame: a finger that begins on the game and slides onto
        // the overlay stays the game's.
        if (t.phase == TouchPhase::Began && covers(t.position)) TheInput().Claim(t.fingerId);
    }
}
}  // namespace

void Input::Init() {
    TheInput().Reset();
    const bool windowed = RenderSystem::NativeWindow() != nullptr;
    TheInput().SetDesktopTilt(windowed);
    // Once per hook epoch: a second poll in a frame would eat the frame's key and touch edges.
    static std::uint64_t hookedEpoch = ~std::uint64_t{0};
    // A second Init in the same epoch still resets the state above but adds no second hook.
    if (hookedEpoch == Engine::HookEpoch()) return;
    hookedEpoch = Engine::HookEpoch();
    Engine::AddHook(FramePhase::PollInput, [] { Poll(Time::RealtimeSinceStartup()); });
}

void Input::Shutdown() {
    TheInput().Reset();
    OverlayHitTest() = nullptr;
}

bool Input::LoadScript(std::string_view text, std::string* error) { return TheInput().LoadScript(text, error); }

bool Input::LoadScriptFile(const std::string& path, std::string* error) {
    std::string text;
    if (std::string why; !ReadWholeFile(path, text, why)) {
        if (error) *error = "cannot read '" + path + "': " + why;
        return false;
    }
    std::string why;
    if (!TheInput().LoadScript(text, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

bool Input::ScriptFinished() { return TheInput().ScriptFinished(); }

int Input::TouchCount() { return static_cast<int>(TheInput().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = TheInput().Touches();
    // The default Touch has finger id 0 and phase Began, so a caller tells it from a real one only
    // by checking TouchCount.
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)] : Touch{};
}

void Input::ClaimTouch(int fingerId) { TheInput().Claim(fingerId); }
void Input::SetOverlayHitTest(std::function<bool(const glm::vec2&)> covers) { OverlayHitTest() = std::move(covers); }
bool Input::IsTouchClaimed(int fingerId) { return TheInput().Claimed(fingerId); }

glm::vec2 Input::MousePosition() { return TheInput().Mouse(); }
bool Input::GetMouseButton(int button) { return TheInput().Button(button); }
bool Input::GetMouseButtonDown(int button) { return TheInput().ButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return TheInput().ButtonUp(button); }
float Input::MouseScrollDelta() { return TheInput().Wheel(); }

bool Input::GetKey(KeyCode key) { return TheInput().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return TheInput().KeyWentDown(key); }
bool Input::GetKeyUp(KeyCode key) { return TheInput().KeyWentUp(key); }
bool Input::AnyKey() { return TheInput().AnyHeld(); }
bool Input::AnyKeyDown() { return TheInput().AnyDown(); }
const std::string& Input::InputString() { return TheInput().TextThisFrame(); }

glm::vec3 Input::Acceleration() { return TheInput().Acceleration(); }

void Input::Poll(double now) {
    // BeginPoll clears the last frame's edges, wheel and text, so it must come before the events;
    // EndPoll builds the touch list, so the overlay's claims must come after it.
    TheInput().BeginPoll(now);
    if (RenderSystem::NativeWindow() != nullptr) detail::PumpSdlEvents(TheInput());
    TheInput().EndPoll();
    ClaimTouchesOnTheOverlay();
}

}  // namespace engine
