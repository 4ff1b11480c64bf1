#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "world/CarSceneryObject.h"
#include "world/ResourcePaths.h"
#include "world/TemplateAsset.h"

class stCell;

// Traffic that crosses a cell at right angles to the run, looping from one side to the other.
class CarSceneryObjectManager : public engine::Behaviour {
public:
    static constexpr float CarSpeed = 0.3f;

    void Update() override;
    // Takes carCount cars from the pool for the cell, spread evenly across it.
    void OnConstruct(int carCount, stCell* cell);
    void OnUpdate();
    void SetCarPosition(CarSceneryObject& car) const;
    // Every car back to the pool; nothing without cars.
    void Release();

    TemplateAsset CarMeshTemplate{ResourcePaths::SceneryCar};
    std::vector<CarSceneryObject> m_CarMeshes;
    stCell* CurrentCell = nullptr;
};
