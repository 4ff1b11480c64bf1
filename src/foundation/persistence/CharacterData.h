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

// One heroine of the fixed character roster: where she sits on the selection bar, what she and
// her costumes cost, and the preference key that records her unlock. The roster is built once,
// in the order of the named entries, and never changes; unlocks and the selection live in the
// preferences store.
class CharacterData {
public:
    enum class SaveType : int { Unsecure = 0, BasicScramble = 1 };

    CharacterData(int characterId, std::string name, std::string templateName, std::string description, int posOnBar,
                  std::vector<int> price, int gemPrice, std::string unlockKey);
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;

    // The eight heroines, in roster order.
    static CharacterData Basketball_Boy;
    static CharacterData Lumesse_7;
    static CharacterData Lumesse_8;
    static CharacterData Bomber_Girl;
    static CharacterData Tobin_Flair;
    static CharacterData Skater_Girl;
    static CharacterData Skater_Girl2;
    static CharacterData Surfer_Boy;

    // Every record in creation order.
    static std::vector<CharacterData*>& CharacterDataList();

    // The first record with that id; none when the roster has no such id.
    static CharacterData* GetDataForID(int id);
    // The same, but a missing id raises RosterLookupError.
    static CharacterData& GetDataForType(int id);
    static CharacterData* GetDataForName(std::string_view name);
    // The base look's coin price; -1 for an unknown id.
    static int GetPriceForType(int id);
    static bool GetIsSpecialCostume(int id);
    // The roster in the order the selection screens show it.
    static std::vector<CharacterData*> GetOrderedCharacters();

    // The preference key of a costume's unlock: the costume's number follows the key, except
    // for the base look (0).
    std::string UnlockKeyFor(int costume) const;
    bool IsUnlocked(int costume) const;
    bool IsEquipped(int costume) const;
    // Stores the unlock; the store is not flushed.
    void Unlock(int costume);
    // Saves this costume as the selection and flushes, only when it is unlocked.
    void SetAsSelected(int costume);
    void UnlockAndSelect(int costume);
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
    // Coin price by costume number (0 is the base look); a negative entry is shown as its
    // absolute value by the character screen.
    std::vector<int> Price;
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
