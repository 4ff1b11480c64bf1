#pragma once

#include <string>

#include "engine/core/Component.h"

// A scene component that answers presses of the buttons it is told about by name.
class ZKButtonHandler : public engine::Behaviour {
public:
    virtual void MouseUp(const std::string& buttonName) = 0;
    virtual void MouseDown(const std::string& /*buttonName*/) {}
};
