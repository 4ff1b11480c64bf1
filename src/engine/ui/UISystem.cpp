/*
 * Routes touches and wheel steps to controls and refreshes the widgets once a frame, through hooks
 * set up by EnsureInstalled(). A touch that begins over a control creates a Capture, and the
 * finger's later events go to the captured control wherever it moves, until the touch ends, the
 * control is unregistered or an outer control takes the drag over. The widget and control lists
 * hold raw pointers, so both must be unregistered before they are destroyed.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIControl.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// One finger held by one control. `start` stays at the point where the touch began, even after a
// hand-over; `done` retires the entry without removing it from the vector.
struct Capture {
    int finger;
    Ref<UIControl> control;
    glm::vec2 start;
    bool done;
};

std::vector<UIWidget*> widgets;
std::vector<UIControl*> controls;
std::vector<Capture> captures;
std::uint64_t hookedEpoch = 0;
// Above zero while touches are being handed out. Compact() then erases nothing, because Continue()
// and HandOver() are holding a pointer or reference into `captures`.
int dispatching = 0;

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    // The remaining items keep their order, which ControlAt() relies on as its last tie-break.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

float RootCameraDepth(const UIControl* c) {
    const UIRoot* root = UIRoot::Of(c->transform());
    return root ? root->CameraDepth() : 0.0f;
}

// The one of two controls drawn on top: the one whose root's camera draws later, then the higher
// depth, then the one inside the other (a button inside a scroll area), then the later one.
bool Above(const UIControl* a, const UIControl* b) {
    if (const float ra = RootCameraDepth(a), rb = RootCameraDepth(b); ra != rb) return ra > rb;
    if (a->HitDepth() != b->HitDepth()) return a->HitDepth() > b->HitDepth();
    if (a->transform()->IsChildOf(b->transform())) return true;
    if (b->transform()->IsChildOf(a->transform())) return false;
    // On a full tie the first argument wins, and ControlAt() passes the later registered control
    // there. Two tied controls are each "above" the other, so this cannot serve as a sort
    // comparison.
    return true;
}

Capture* Find(int finger) {
    for (Capture& c : captures) {
        // Retired entries are skipped, so a finger id in use again finds its new capture.
        if (!c.done && c.finger == finger) return &c;
    }
    return nullptr;
}

void Compact() {
    if (dispatching > 0) return;
    std::erase_if(captures, [](const Capture& c) { return c.done || !c.control; });
}

void Began(const Touch& touch) {
    // A new touch on a finger still captured means its end never arrived, so the old control is
    // sent a cancel first.
    if (Capture* stale = Find(touch.fingerId)) {
        stale->done = true;
        if (UIControl* c = stale->control.Get()) Guard::Run("touch handler", c, [&] { c->OnTouchEnded(touch, true); });
    }
    if (Input::IsTouchClaimed(touch.fingerId) || Gui::WantsPointer()) return;
    UIControl* target = UISystem::ControlAt(touch.position);
    if (!target) return;
    Input::ClaimTouch(touch.fingerId);
    // Recorded before the handler runs, so a handler that unregisters its own control still has a
    // capture for ReleaseTouches() to cancel.
    captures.push_back({touch.fingerId, Ref<UIControl>(target), touch.position, false});
    Guard::Run("touch handler", target, [&] { target->OnTouchBegan(touch); });
}

// A drag that starts on a button inside a scroll area becomes the scroll area's.
void HandOver(Capture& capture, UIControl* holder, const Touch& touch) {
    const glm::vec2 travel = touch.position - capture.start;
    // Starts at the parent, so the holder is not a candidate, and the nearest willing ancestor
    // wins.
    for (Transform* t = holder->transform()->Parent(); t; t = t->Parent()) {
        UIControl* outer = t->gameObject()->GetComponent<UIControl>();
        if (!outer || !outer->IsActiveAndEnabled() || !outer->Interactable() || !outer->TakesDragOver(travel)) continue;
        // The holder is canceled before the outer control begins, so the finger has one owner at a
        // time. The outer one begins at the present position, which keeps a scroll area from
        // jumping by the distance already travelled.
        Guard::Run("touch handler", holder, [&] { holder->OnTouchEnded(touch, true); });
        capture.control.Reset(outer);
        Guard::Run("touch handler", outer, [&] { outer->OnTouchBegan(touch); });
        return;
    }
}

void Continue(const Touch& touch) {
    Capture* capture = Find(touch.fingerId);
    if (!capture) return;
    UIControl* holder = capture->control.Get();
    if (!holder) {
        capture->done = true;
        return;
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // Set before the handler, so that unregistering the control inside it does not deliver a
        // second, canceled end.
        capture->done = true;
        // A click is handled at the touch's end, so this is where a throwing click handler lands.
        Guard::Run("touch handler", holder, [&] { holder->OnTouchEnded(touch, touch.phase == TouchPhase::Canceled); });
        return;
    }
    HandOver(*capture, holder, touch);
    // Read again, since HandOver() may have put another control in the capture.
    if (UIControl* now = capture->control.Get()) Guard::Run("touch handler", now, [&] { now->OnTouchMoved(touch); });
}

}  // namespace

void UISystem::EnsureInstalled() {
    // Repeat calls cost one comparison; a changed epoch means the hooks have to be added again.
    if (hookedEpoch == Engine::HookEpoch()) return;
    hookedEpoch = Engine::HookEpoch();
    // Tweens first, so the widgets draw the values tweened this frame.
    Tween::EnsureInstalled();
    Engine::AddHook(FramePhase::PollInput, [] { DispatchTouches(); });
    Engine::AddHook(FramePhase::AfterLate, [] { RefreshWidgets(); });
}

void UISystem::Register(UIWidget* widget) {
    // A second registration is ignored, so a widget is not refreshed twice a frame.
    if (std::find(widgets.begin(), widgets.end(), widget) == widgets.end()) widgets.push_back(widget);
}

void UISystem::Unregister(UIWidget* widget) { Remove(widgets, widget); }

void UISystem::Register(UIControl* control) {
    if (std::find(controls.begin(), controls.end(), control) == controls.end()) controls.push_back(control);
}

void UISystem::Unregister(UIControl* control) {
    // Taken off the list first, so ControlAt() cannot pick the control while its cancel handlers
    // run.
    Remove(controls, control);
    ReleaseTouches(control);
}

void UISystem::ReleaseTouches(UIControl* control) {
    for (Capture& c : captures) {
        if (c.done || c.control.Get() != control) continue;
        c.done = true;
        Touch lost;
        lost.fingerId = c.finger;
        lost.phase = TouchPhase::Canceled;
        // The latest position is not kept, so the cancel reports where the touch began.
        lost.position = c.start;
        Guard::Run("touch handler", control, [&] { control->OnTouchEnded(lost, true); });
    }
    Compact();
}

UIControl* UISystem::ControlAt(const glm::vec2& pixels) {
    UIControl* best = nullptr;
    for (UIControl* c : controls) {
        if (!c->Interactable() || !c->IsActiveAndEnabled() || !c->HitTest(pixels)) continue;
        if (!best || Above(c, best)) best = c;
    }
    return best;
}

void UISystem::DispatchWheel(const glm::vec2& pixels, float steps) {
    if (steps == 0.0f || Gui::WantsPointer()) return;
    // Only the topmost control and its ancestors are considered: a button drawn over a list it
    // does not belong to blocks the wheel. The first area found takes the step even if it is
    // already at its end.
    UIControl* top = ControlAt(pixels);
    // The scroll area the pointer is over, unless something drawn above it is in the way.
    for (Transform* t = top ? top->transform() : nullptr; t; t = t->Parent()) {
        auto* area = t->gameObject()->GetComponent<UIScrollArea>();
        if (area && area->IsActiveAndEnabled() && area->Interactable() && area->HitTest(pixels)) {
            area->Scroll(steps);
            return;
        }
    }
}

void UISystem::DispatchTouches() {
    DispatchWheel(Input::MousePosition(), Input::MouseScrollDelta());
    ++dispatching;
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            Began(touch);
        } else {
            // Continue() treats whatever is not an end as a move, even if the position is
            // unchanged.
            Continue(touch);
        }
    }
    --dispatching;
    Compact();
}

void UISystem::RefreshWidgets() {
    // Indexed because a Refresh() that registers a widget may reallocate the vector; the newcomer
    // is then refreshed in the same pass.
    for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i]->Refresh();
}

// In pixels: 12 at 200 dpi, while below about 133 dpi the minimum of 8 applies.
float UISystem::DragThreshold() { return std::max(8.0f, Screen::Dpi() * 0.06f); }

}  // namespace engine
