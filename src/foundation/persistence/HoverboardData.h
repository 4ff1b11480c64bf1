#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
}

// One board of the fixed hoverboard roster: bar position, price and the preference key of its
// unlock. Built once in the order of the named entries; unlocks and the selection live in the
// preferences store.
class HoverboardData {
public:
    enum class SaveType : int { Unsecure = 0, BasicScramble = 1 };

    HoverboardData(int characterId, std::string name, std::string templateName, std::string description, int posOnBar,
                   int price, int gemPrice, std::string unlockKey);
    HoverboardData(const HoverboardData&) = delete;
    HoverboardData& operator=(const HoverboardData&) = delete;

    // The five boards, in roster order.
    static HoverboardData BasketballHoverboard;
    static HoverboardData BomberGirlHoverboard;
    static HoverboardData TobinFlairHoverboard;
    static HoverboardData SkaterGirlHoverboard;
    static HoverboardData SurferHoverboard;

    // Every record in creation order.
    static std::vector<HoverboardData*>& BikeDataList();

    static HoverboardData* GetDataForID(int id);
    // A missing id raises RosterLookupError.
    static HoverboardData& GetDataForType(int id);
    static HoverboardData* GetDataForName(std::string_view name);
    // -1 for an unknown id.
    static int GetPriceForType(int id);
    static bool GetIsSpecialCostume(int id);
    // The boards the selection screens show, in their order; not every board is among them.
    static std::vector<HoverboardData*> GetOrderedCharacters();

    bool IsUnlocked() const;
    bool IsEquipped() const;
    // Stores the unlock; the store is not flushed.
    void Unlock();
    // Saves this board as the selection and flushes, only when it is unlocked.
    void SetAsSelected();
    void UnlockAndSelect();
    void ShowSceneObject();
    void HideSceneObject();

    SaveType m_SaveType = SaveType::BasicScramble;
    int PosOnBar = 0;
    bool IsFree = false;
    bool IsSpecial = false;
    bool IsPermaLocked = false;
    bool IsMobileExclusive = false;
    bool IsMonthlyCollectable = false;
    bool UseWingRotationOverride = false;
    bool UsingV2AnimationNames = false;
    bool UsesGems = false;
    int GemPrice = 0;
    int Price = 0;
    std::string Name;
    std::string TemplateName;
    std::string Description;
    std::string UnlockKey;
    std::string ResourcePath;
    std::string ResourcePathIdle;
    int CharacterId = 0;
    engine::Clock::TimePoint CollectableCutoffDate{};
    glm::vec3 BasePositionOffset{0.0f};
    engine::Ref<engine::GameObject> SceneObjectData;
    engine::Ref<engine::UISprite> UnlockedSprite;
};
