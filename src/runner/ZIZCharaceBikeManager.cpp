#include "runner/ZIZCharaceBikeManager.h"

namespace {
// Character models are numbered by bar position + 1; the table is by character id.
constexpr int kCharacterModelNumbers[] = {1, 3, 5, 2, 4, 6, 7, 8};
constexpr int kBoardModelNumbers[] = {1, 3, 2, 4, 5};
// The heroines the roster sells a second look for, by character id.
constexpr int kSecondLooks[] = {0, 3, 5};

// A costume the registry has no model for (the rosters sell second costumes, the registry holds
// one look per id) shows the base look, so a runner in such a costume is never left without a
// model.
ZIZCharacterAssetData* Entry(ZIZCharaceBikeManager::AssetList& list, int id, int costume) {
    if (id < 0 || costume < 0 || id >= static_cast<int>(list.size())) return nullptr;
    auto& costumes = list[static_cast<std::size_t>(id)];
    if (costumes.empty()) return nullptr;
    if (costume >= static_cast<int>(costumes.size())) costume = 0;
    return &costumes[static_cast<std::size_t>(costume)];
}

void UnloadAll(ZIZCharaceBikeManager::AssetList& list) {
    for (auto& costumes : list) {
        for (auto& asset : costumes) asset.Unload();
    }
}
}  // namespace

const std::vector<std::string>& ZIZCharaceBikeManager::GliderNames() {
    static const std::vector<std::string> names{"Boy",      "Eric",   "Girl",  "Ninja", "Cheetah",  "Daredevil",
                                                "Hipster",  "Robot",  "Sam",   "Monkey", "Sasha",   "Corey",
                                                "Wrestler", "Rivetpop", "Footballer", "Santa"};
    return names;
}

void ZIZCharaceBikeManager::Awake() {
    Instance = this;
    if (m_CharacterAssetData.empty() && m_BikeAssetData.empty() && m_GliderAssetData.empty()) BuildLists();
}

void ZIZCharaceBikeManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void ZIZCharaceBikeManager::BuildLists() {
    for (int n : kCharacterModelNumbers) {
        m_CharacterAssetData.push_back({ZIZCharacterAssetData("Characters/New Characters/Lumesse " + std::to_string(n))});
    }
    for (int id : kSecondLooks) {
        auto& looks = m_CharacterAssetData[static_cast<std::size_t>(id)];
        looks.emplace_back(looks.front().Path + " Look 2");
    }
    for (int n : kBoardModelNumbers) {
        m_BikeAssetData.push_back({ZIZCharacterAssetData("Hoverboards/Hoverboard " + std::to_string(n))});
    }
    for (const std::string& name : GliderNames()) {
        m_GliderAssetData.push_back({ZIZCharacterAssetData("Gliders/Handglider_" + name)});
    }
}

ZIZCharacterAssetData* ZIZCharaceBikeManager::GetCharacter(int id, int costume) {
    return Entry(m_CharacterAssetData, id, costume);
}

ZIZCharacterAssetData* ZIZCharaceBikeManager::GetBike(int id, int costume) { return Entry(m_BikeAssetData, id, costume); }

ZIZCharacterAssetData* ZIZCharaceBikeManager::GetGlider(int id, int costume) {
    return Entry(m_GliderAssetData, id, costume);
}

int ZIZCharaceBikeManager::GetCharacterCostumeCount(int id) const {
    if (id < 0 || id >= static_cast<int>(m_CharacterAssetData.size())) return 0;
    return static_cast<int>(m_CharacterAssetData[static_cast<std::size_t>(id)].size());
}

void ZIZCharaceBikeManager::ClearCharacters() { UnloadAll(m_CharacterAssetData); }
void ZIZCharaceBikeManager::ClearBikes() { UnloadAll(m_BikeAssetData); }
void ZIZCharaceBikeManager::ClearGliders() { UnloadAll(m_GliderAssetData); }

void ZIZCharaceBikeManager::DestroyAll() {
    ClearCharacters();
    ClearBikes();
    ClearGliders();
}
