#pragma once

#include "engine/core/Component.h"

// Sits on the UI root's object and fixes the root's reference height, the one every screen of
// the game is laid out in, whatever the scene file gave it.
class UIRootResolutionManager : public engine::Behaviour {
public:
    static constexpr int ReferenceHeight = 1133;

    void Awake() override;
};
