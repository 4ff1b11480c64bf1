#include "engine/input/Input.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/detail/InputState.h"
#include "engine/input/detail/SdlEvents.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
using detail::TheInput;

std::function<bool(const glm::vec2&)>& OverlayHitTest() {
    static std::function<bool(const glm::vec2&)> covers;
    return covers;
}

void ClaimTouchesOnTheOverlay() {
    const auto& covers = OverlayHitTest();
    if (!covers) return;
    for (const Touch& t : TheInput().Touches()) {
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read '" + path + "'";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    if (!TheInput().LoadScript(text.str(), &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

bool Input::ScriptFinished() { return TheInput().ScriptFinished(); }

int Input::TouchCount() { return static_cast<int>(TheInput().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = TheInput().Touches();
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
    TheInput().BeginPoll(now);
    if (RenderSystem::NativeWindow() != nullptr) detail::PumpSdlEvents(TheInput());
    TheInput().EndPoll();
    ClaimTouchesOnTheOverlay();
}

}  // namespace engine
