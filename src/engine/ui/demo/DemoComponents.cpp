/*
 * Small behaviours that exercise the UI in a demo scene: a spinner, a click counter, a fill sweep
 * and a GUI window that watches the first two. The counter is driven by its button's click event,
 * while the others do their work each frame in Update. Links to other components are looked up at
 * each use, and a missing one skips its part of the work.
 */
#include "engine/ui/demo/DemoComponents.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"

namespace engine {

void DemoSpinner::Update() {
    // A zero axis has no direction, and normalising it would divide by zero.
    if (glm::length(axis) <= 0.0f) return;
    const glm::quat step = glm::angleAxis(glm::radians(degreesPerSecond * Time::DeltaTime()), glm::normalize(axis));
    // With the step on the left, the turn is about the axis in the parent's space. At 45 degrees
    // per second a frame of 0.02 s adds 0.9 degrees.
    transform()->SetLocalRotation(step * transform()->LocalRotation());
}

void DemoClickCounter::Start() {
    if (UIButton* b = button.Get()) b->Clicked().Add(this, [this] {
            ++count_;
            Show();
        });
    Show();
}

void DemoClickCounter::Reset() {
    count_ = 0;
    Show();
}

void DemoClickCounter::Show() {
    if (UIText* text = label.Get()) text->SetText(prefix + std::to_string(count_));
}

void DemoFillCycle::Update() {
    UISprite* sprite = GetComponent<UISprite>();
    if (!sprite || seconds <= 0.0f) return;
    time_ = std::fmod(time_ + Time::DeltaTime(), seconds * 2.0f);
    // One cycle lasts twice seconds, up and then down. With seconds at 3, time 1.5 gives 0.5 on
    // the way up and time 4.5 gives 2 - 1.5 = 0.5 on the way down.
    const float share = time_ < seconds ? time_ / seconds : 2.0f - time_ / seconds;
    if (cutoff) {
        sprite->SetCutoff(share);
    } else {
        sprite->SetFillAmount(share);
    }
}

void DemoGuiWindow::Update() {
    Gui::BeginWindow("Demo", rect);
    Gui::DragWindow();
    DemoClickCounter* c = counter.Get();
    Gui::Label("Clicks: " + std::to_string(c ? c->Count() : 0));
    // The button is called before c is tested, so it is still drawn when there is no counter.
    if (Gui::Button("Reset clicks") && c) c->Reset();
    if (DemoSpinner* s = spinner.Get()) Gui::Slider("Spin", s->degreesPerSecond, 0.0f, 360.0f);
    Gui::EndWindow();
}

void RegisterDemoComponents() {
    auto& registry = ComponentRegistry::Get();
    registry.Register<DemoSpinner>("DemoSpinner")
        .Field("axis", &DemoSpinner::axis)
        .Field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
    registry.Register<DemoClickCounter>("DemoClickCounter")
        .Field("button", &DemoClickCounter::button)
        .Field("label", &DemoClickCounter::label)
        .Field("prefix", &DemoClickCounter::prefix);
    registry.Register<DemoFillCycle>("DemoFillCycle")
        .Field("cutoff", &DemoFillCycle::cutoff)
        .Field("seconds", &DemoFillCycle::seconds);
    registry.Register<DemoGuiWindow>("DemoGuiWindow")
        .Field("counter", &DemoGuiWindow::counter)
        .Field("spinner", &DemoGuiWindow::spinner)
        .Setter("rect", &DemoGuiWindow::SetRect);
}

}  // namespace engine
