#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiRect.h"

namespace engine {

class UIButton;
class UISprite;
class UIText;

// Turns its object steadily about an axis.
class DemoSpinner : public Behaviour {
public:
    void Update() override;

    glm::vec3 axis{0.3f, 1.0f, 0.0f};
    float degreesPerSecond = 45.0f;
};

// Counts a button's clicks in a text mesh.
class DemoClickCounter : public Behaviour {
public:
    void Start() override;
    int Count() const { return count_; }
    void Reset();

    Ref<UIButton> button;
    Ref<UIText> label;
    std::string prefix = "Clicks: ";

private:
    void Show();
    int count_ = 0;
};

// Sweeps the fill amount (or the cut-off) of the sprite on its object from 0 to 1 and back, so
// a fill or a cut-off can be seen at work.
class DemoFillCycle : public Behaviour {
public:
    void Update() override;

    bool cutoff = false;
    float seconds = 3.0f;

private:
    float time_ = 0.0f;
};

// A GUI window showing the demo's state, with a button that resets the click counter and a
// slider for the spinner's speed.
class DemoGuiWindow : public Behaviour {
public:
    void Update() override;
    // x, y from the window's top-left corner, width, height, in GUI pixels.
    void SetRect(glm::vec4 r) { rect = GuiRect{r.x, r.y, r.z, r.w}; }

    Ref<DemoClickCounter> counter;
    Ref<DemoSpinner> spinner;
    GuiRect rect{10.0f, 10.0f, 240.0f, 130.0f};
};

void RegisterDemoComponents();

}  // namespace engine
