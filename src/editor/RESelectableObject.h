#pragma once

#include <memory>

#include "engine/core/Component.h"

class REBaseInstance;

// Sits on the colliders of an editor model: a click on one selects the editor object the model
// shows. It holds that object weakly, so a model that outlives its object selects nothing.
class RESelectableObject : public engine::Behaviour {
public:
    void OnMouseDown() override;

    std::weak_ptr<REBaseInstance> REObject;
};
