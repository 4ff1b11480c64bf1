#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The object web pages send their messages to: it takes the name they address, and answers
// what they send with nothing on a desktop.
class SendToFlashScript : public engine::Behaviour {
public:
    void Start() override;

    void SetResponder(engine::GameObject* /*o*/) {}
    void OpenWemdo() {}

    engine::Ref<engine::GameObject> responder;
};
