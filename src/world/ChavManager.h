#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/Chav.h"
#include "world/ResourcePaths.h"
#include "world/TemplateAsset.h"

class stCell;

// Keeps the pedestrians: the figures in play and the retired ones waiting to be used again.
// Figures come from the pools and are never destroyed.
class ChavManager : public engine::Behaviour {
public:
    static constexpr int SlotCount = 5;

    // A figure in play on the cell at a random slot.
    void AddChav(stCell* cell);
    void AddChav(stCell* cell, int slot);
    Chav* InstantiateNewChav(int templateIndex);
    void DestroyAll();
    void OnUpdate();
    void UpdateChav(int index);

    std::vector<TemplateAsset> ChavTemplates{
        TemplateAsset(ResourcePaths::Pedestrians[0]), TemplateAsset(ResourcePaths::Pedestrians[1]),
        TemplateAsset(ResourcePaths::Pedestrians[2]), TemplateAsset(ResourcePaths::Pedestrians[3]),
        TemplateAsset(ResourcePaths::Pedestrians[4])};
    TemplateAsset ShadowTemplate{ResourcePaths::PedestrianShadow};
    std::vector<engine::Ref<Chav>> Chavs;
    std::vector<engine::Ref<Chav>> InactiveChavs;
    float dt = 0.0f;

private:
    Chav* Spawn(stCell* cell, int slot);
    void Retire(std::size_t index);
};
