#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A template object named by its resource path and loaded the first time it is asked for.
class ZKSmartTemplate : public engine::Component {
public:
    const engine::GameObject* GetTemplate();
    void Load();
    void Unload() { templateObject.reset(); }

    std::shared_ptr<engine::GameObject> templateObject;
    std::string templateName;
};
