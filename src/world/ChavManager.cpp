/*
 * Puts pedestrians in play and takes them out again by moving them between two lists. Spawn
 * prefers a retired figure and makes a new one only when none is left. OnUpdate retires those
 * whose ChavActive has gone false or whose object no longer exists; it does not move them.
 */
#include "world/ChavManager.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "world/PoolingManager.h"
#include "world/stCell.h"

// Counts in ChavsAboutToSpawn, while the overload with a given slot counts in ChavsSpawned; a
// failed spawn counts in neither.
void ChavManager::AddChav(stCell* cell) {
    const int slot = engine::Random::Range(0, SlotCount);
    if (Spawn(cell, slot)) ++GameData::ChavsAboutToSpawn;
}

void ChavManager::AddChav(stCell* cell, int slot) {
    if (Spawn(cell, slot)) ++GameData::ChavsSpawned;
}

Chav* ChavManager::Spawn(stCell* cell, int slot) {
    if (!cell) return nullptr;
    Chav* chav = nullptr;
    // Takes the longest retired first. Every entry looked at leaves the list, so references to
    // vanished figures are cleared on the way.
    while (!chav && !InactiveChavs.empty()) {
        chav = InactiveChavs.front().Get();
        InactiveChavs.erase(InactiveChavs.begin());
    }
    if (chav) {
        // Undoes the hiding done by Retire.
        chav->SetObjectActive();
    } else if (!ChavTemplates.empty()) {
        chav = InstantiateNewChav(engine::Random::Range(0, static_cast<int>(ChavTemplates.size())));
    }
    if (!chav) return nullptr;
    // Sets ChavActive, without which the next OnUpdate would retire the figure at once.
    chav->OnStart(cell->CellPosition, cell->CellDirection, slot);
    Chavs.emplace_back(chav);
    return chav;
}

Chav* ChavManager::InstantiateNewChav(int templateIndex) {
    if (templateIndex < 0 || templateIndex >= static_cast<int>(ChavTemplates.size())) return nullptr;
    const engine::GameObject* original = ChavTemplates[static_cast<std::size_t>(templateIndex)].Get();
    ZKManagedSceneObject figure = PoolingManager::Create(original);
    engine::GameObject* object = figure.sceneObject();
    if (!object) return nullptr;
    // A pooled object may carry the component from an earlier use, so it is added only when
    // absent.
    Chav* chav = object->GetComponent<Chav>();
    if (!chav) chav = object->AddComponent<Chav>();
    chav->index = templateIndex;
    object->transform()->SetParent(transform(), true);
    // Has to be set before OnStart, which takes the shadow from this template.
    chav->ShadowTemplate = ShadowTemplate.Get();
    return chav;
}

void ChavManager::Retire(std::size_t index) {
    // Copied before the erase, which would otherwise leave the entry gone or replaced by its
    // neighbour. A figure that no longer exists is dropped rather than kept for reuse.
    engine::Ref<Chav> ref = Chavs[index];
    Chavs.erase(Chavs.begin() + static_cast<std::ptrdiff_t>(index));
    if (Chav* chav = ref.Get()) {
        chav->SetObjectInactive();
        InactiveChavs.push_back(ref);
    }
}

void ChavManager::DestroyAll() {
    // Goes backwards because Retire erases at i, which leaves the lower indexes still to visit
    // unchanged.
    for (std::size_t i = Chavs.size(); i-- > 0;) {
        if (Chav* chav = Chavs[i].Get()) {
            // Gives the shadow back first, since Retire only hides the figure's parts.
            chav->SetShadowOffscreen();
            chav->ChavActive = false;
        }
        Retire(i);
    }
}

void ChavManager::OnUpdate() {
    dt = engine::Time::DeltaTime();
    // The size is read anew each step, as UpdateChav may shorten the list.
    for (int i = 0; i < static_cast<int>(Chavs.size()); ++i) UpdateChav(i);
}

void ChavManager::UpdateChav(int index) {
    if (index < 0 || index >= static_cast<int>(Chavs.size())) return;
    const Chav* chav = Chavs[static_cast<std::size_t>(index)].Get();
    if (!chav || !chav->ChavActive) Retire(static_cast<std::size_t>(index));
}
