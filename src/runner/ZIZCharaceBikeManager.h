#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "runner/ZIZCharacterAssetData.h"

// The registry of the heroine, hoverboard and glider models: their template paths by roster id
// and costume number, each template held only while it is wanted. Callers ask IsLoaded, clear
// the other loaded models of the kind and Load on demand, then instantiate ObjectData.
class ZIZCharaceBikeManager : public engine::Behaviour {
public:
    using AssetList = std::vector<std::vector<ZIZCharacterAssetData>>;

    static inline engine::Ref<ZIZCharaceBikeManager> Instance;

    // The glider names, in glider id order.
    static const std::vector<std::string>& GliderNames();

    void Awake() override;
    void OnDestroy() override;

    // The entry at that id and costume; none for an id outside the registry or a negative
    // costume. A costume without a model of its own gives the base look.
    ZIZCharacterAssetData* GetCharacter(int id, int costume);
    ZIZCharacterAssetData* GetBike(int id, int costume);
    ZIZCharacterAssetData* GetGlider(int id, int costume);
    int GetCharacterCostumeCount(int id) const;

    void ClearCharacters();
    void ClearBikes();
    void ClearGliders();
    void DestroyAll();

    AssetList m_CharacterAssetData;
    AssetList m_BikeAssetData;
    AssetList m_GliderAssetData;

private:
    void BuildLists();
};
