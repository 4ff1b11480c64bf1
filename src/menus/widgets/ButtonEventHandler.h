#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ButtonEventHandler;

// What a button event carries beside its sender; nothing so far.
struct ButtonEventArgs {};
using BtnEventHandle = engine::Event<ButtonEventHandler*, const ButtonEventArgs*>;

// Turns a click of the button on its object into an event others subscribe to.
class ButtonEventHandler : public engine::Behaviour {
public:
    BtnEventHandle onTouchUpInside;

    void OnEnable() override;
    void OnDisable() override;
    void OnClick() { OnTouchUpInside(); }
    virtual void OnTouchUpInside();

private:
    BtnEventHandle::Token token_ = 0;
};

// A component scenes may carry that does nothing.
class CutsceneAnimationObject : public engine::Behaviour {};
