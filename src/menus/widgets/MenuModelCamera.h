#pragma once

#include "engine/core/Component.h"

// The camera that draws the models of characters and boards that screens show (their layer
// only), placed under the UI root beside the UI camera: it frames exactly what the UI camera
// frames, whatever the window's shape, and draws after it, so a model stands on its screen.
class MenuModelCamera : public engine::Behaviour {
public:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};
