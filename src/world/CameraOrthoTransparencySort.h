#pragma once

#include "engine/core/Component.h"

// Sorts its camera's transparent surfaces by depth along the view, as flat overlays need.
class CameraOrthoTransparencySort : public engine::Behaviour {
public:
    void Start() override;
};
