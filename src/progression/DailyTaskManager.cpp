// The daily word's life in the scene: the word, the letter pickup on the track and the prize.
#include "progression/DailyTaskManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameData.h"
#include "foundation/util/SaturatingAdd.h"
#include "menus/NMenuManager.h"
#include "world/LetterMaterial.h"
#include "world/PoolingManager.h"
#include "world/PowerUpObject.h"
#include "world/stCell.h"

namespace {

constexpr int kLetters = 26;

// The yaw that turns a pickup to face the runner coming along the cell; none for the
// directions that are not a way of travel.
std::optional<float> YawFor(enCellDir direction) {
    switch (direction) {
        case enCellDir::North: return 0.0f;
        case enCellDir::East: return 90.0f;
        case enCellDir::West: return 270.0f;
        case enCellDir::South: return 180.0f;
        default: return std::nullopt;
    }
}

int LetterIndex(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' : -1; }

}  // namespace

void DailyTaskManager::Awake() {
    Manager = this;
    // A scene starts as a launch does: no letter on its track, and the streak says whether
    // letters go out today.
    SpawningLetters = true;
    LetterObject = ZKManagedSceneObject();
    TimeOfLastCheck = SavedDateOrNow("TimeOfLastCheck");
    m_WordLetterIndex = engine::Prefs::GetInt("NumLetters", 0);
    m_CurrentWord = engine::Prefs::GetString("CurrentWord", "");
    CurrentDay = engine::Prefs::GetInt("CurrentDay", 0);
    DateOfStartingTaskStreak = SavedDateOrNow("StartingDate");
    CheckForWordReset();
    CheckForStreakReset();
    LoadLetters();
}

void DailyTaskManager::LoadLetters() {
    // Done at creation, before any start-up builds the track, so the first letter placed has
    // its picture and no run waits for a file or a new pickup.
    for (int i = 0; i < kLetters; ++i) {
        const std::string path = std::string("Letters/") + static_cast<char>('a' + i);
        letterTextures_[static_cast<std::size_t>(i)] = engine::Texture2D::Load(path);
    }
    if (const engine::GameObject* original = LetterTemplate.Get()) {
        PoolingManager::Recycle(PoolingManager::Create(original));
    }
}

void DailyTaskManager::Update() { CheckForWordReset(); }

void DailyTaskManager::OnDestroy() {
    if (Manager.Get() != this) return;
    Manager.Reset();
    // The pickup belongs to this scene's pools.
    LetterObject = ZKManagedSceneObject();
}

void DailyTaskManager::ResetWord() {
    engine::Log::Info("RESET WORD");
    PlayerData::SetShowingNewDailyMissionTag(true);
    m_CurrentWord = Words[static_cast<std::size_t>(engine::Random::Range(0, kWordCount))];
    m_WordLetterIndex = 0;
    SpawningLetters = true;
    CheckForStreakReset();
    Save();
}

void DailyTaskManager::SpawnLetter(stCell* cell, const glm::vec3& position) {
    if (!SpawningLetters || LetterObject.Current() || cell == nullptr) return;
    const engine::GameObject* original = LetterTemplate.Get();
    if (original == nullptr) return;
    LetterObject = PoolingManager::Create(original, position);
    engine::GameObject* pickup = LetterObject.sceneObject();
    if (pickup == nullptr) return;
    pickup->transform()->SetLocalScale(glm::vec3(1.0f));
    m_CurrentTexture.reset();
    if (m_WordLetterIndex >= 0 && m_WordLetterIndex < static_cast<int>(m_CurrentWord.size())) {
        const int letter = LetterIndex(m_CurrentWord[static_cast<std::size_t>(m_WordLetterIndex)]);
        if (letter >= 0) m_CurrentTexture = letterTextures_[static_cast<std::size_t>(letter)];
    }
    // A letter without its picture keeps the pickup's own look and still counts.
    if (m_CurrentTexture) {
        if (LetterMaterial* face = pickup->GetComponentInChildren<LetterMaterial>()) {
            if (engine::Material* material = face->Material()) material->SetMainTexture(m_CurrentTexture);
        }
    }
    cell->PowerUps.emplace_back(LetterObject, PowerUpType::DailyTaskLetter);
    if (const std::optional<float> yaw = YawFor(cell->CellDirection)) {
        pickup->transform()->SetEulerAngles(glm::vec3(0.0f, *yaw, 0.0f));
    }
}

void DailyTaskManager::KillLetter() {
    if (!LetterObject.Current()) return;
    PoolingManager::Recycle(LetterObject);
    LetterObject = ZKManagedSceneObject();
}

void DailyTaskManager::AwardLetter() {
    m_WordDirty = true;
    KillLetter();
    // Once the word is done nothing is left to collect until the next word is drawn.
    if (m_CurrentWord.empty()) return;
    ++m_WordLetterIndex;
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (m_WordLetterIndex < static_cast<int>(m_CurrentWord.size())) {
        if (menus) menus->SendLetterNotification();
        return;
    }
    const int reward = PlayerData::DailyRewards[static_cast<std::size_t>(GetDaysCompleted())];
    if (menus) {
        menus->SendNotification("Daily Task Complete", reward >= 1 ? std::to_string(reward) + " coin reward!"
                                                                   : std::to_string(-reward) + " gem reward!");
    }
    m_CurrentWord.clear();
    SpawningLetters = false;
    DateOfMostRecentTaskComplete = engine::Clock::Now();
    PayPrize(reward);
    CurrentDay += 1;
    // The prize and the streak day that paid it reach the disk in one flush, so a relaunch
    // neither loses the prize nor pays it again.
    Save();
    PlayerData::SaveAll();
}

void DailyTaskManager::PayPrize(int reward) {
    // Both wallets gain the prize, so neither is set from a copy that may be out of date.
    if (reward < 1) {
        PlayerData::SetGems(SaturatingAdd(PlayerData::Gems(), -reward));
        GameData::GemsToSpend = SaturatingAdd(GameData::GemsToSpend, -reward);
    } else {
        PlayerData::SetCoins(SaturatingAdd(PlayerData::Coins(), reward));
        GameData::SetCoinsToSpend(SaturatingAdd(GameData::CoinsToSpend(), reward));
    }
}

std::string DailyTaskManager::GetCurrentProgress() const {
    const std::size_t letters = m_WordLetterIndex > 0 ? static_cast<std::size_t>(m_WordLetterIndex) : 0;
    return m_CurrentWord.substr(0, letters);
}

int DailyTaskManager::GetDaysCompleted() const { return std::min(std::max(CurrentDay, 0), 4); }

bool DailyTaskManager::LettersCollectedSinceLastCheck() {
    const bool dirty = m_WordDirty;
    m_WordDirty = false;
    return dirty;
}
