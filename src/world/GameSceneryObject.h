#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class stCell;

// A prop of a tile model that moves across its cell as the runner passes through it: from the
// far end of the cell when the runner enters to the near end when it leaves (or the other way
// with a negative multiplier), optionally turning about its x axis.
class GameSceneryObject : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    // Places the prop for the runner's progress t (0 to 1) through the cell.
    void UpdatePositionForTime(float t);

    stCell* CurrentCell = nullptr;
    bool IsMoving = false;
    bool IsOnCrossroad = false;
    float OffsetMultiplier = 1.0f;
    glm::vec3 PositionOffset{0.0f};
    // Degrees per second about the object's x axis; 0 for none.
    float Rotation = 0.0f;
    std::string AnimationToPlayOnActivate;
    std::string AnimationToPlayOnStart;
    glm::vec3 m_Position{0.0f};
    engine::Transform* m_Transform = nullptr;

private:
    void PlayClip(const std::string& name, bool restart);
};
