// Placing a cell's power-up pick-ups: letters while the daily word hands them out, otherwise a
// mystery box late in a run, and the other pick-ups spaced in time with a chance that falls as
// the run speeds up.
#include <algorithm>

#include "engine/random/Random.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "progression/DailyTaskManager.h"
#include "runner/GamePlayer.h"
#include "world/PoolingManager.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

// A run must have gone on this long before a mystery box can stand in for a letter.
constexpr float MysteryBoxAfter = 25.0f;
// A pick-up is due whatever its chance once this long has passed since the last one.
constexpr float PowerupDueAfter = 25.0f;

}  // namespace

float csKorrin::RunnerTimeRunning() const {
    const GamePlayer* player = m_GamePlayer.Get();
    return player ? player->timeRunning : 0.0f;
}

float csKorrin::RunnerUpdateTimeMultiplier() const {
    const GamePlayer* player = m_GamePlayer.Get();
    return player ? player->PlayerUpdateTimeMultiplier : 1.0f;
}

float csKorrin::RunnerBoostMultiplier() const {
    const GamePlayer* player = m_GamePlayer.Get();
    return player ? player->boostMult : 1.0f;
}

bool csKorrin::DailyWordHandsOutLetters() const {
    return DailyTaskManager::Manager && DailyTaskManager::SpawningLetters;
}

void csKorrin::SpawnDailyWordLetter(stCell* cell, const glm::vec3& pos) {
    if (DailyTaskManager* words = DailyTaskManager::Manager.Get()) words->SpawnLetter(cell, pos);
}

void csKorrin::CreatePowerups(stCell* cell) {
    if (!cell || !cell->TileDefinition) return;
    for (ZKPowerupDefinition& spot : cell->TileDefinition->Powerups) {
        const int roll = engine::Random::Range(0, 100);
        const glm::vec3 pos = cell->CellPosition + spot.Position;
        if (spot.Type == PowerUpType::DailyTaskLetter) {
            if (DailyWordHandsOutLetters()) {
                const float chance = spot.UseGlobalChance ? GameConstants::GlobalLetterChance : spot.Chance;
                if (chance >= static_cast<float>(roll)) PlacePowerup(cell, spot.Type, pos);
            } else if (!GameData::GotMysteryBoxThisRun && RunnerTimeRunning() >= MysteryBoxAfter) {
                const float chance = spot.UseGlobalChance ? GameData::MysteryBoxChance : spot.Chance;
                if (chance > static_cast<float>(roll)) {
                    // The tile keeps the box for every later cell built from it.
                    spot.Type = PowerUpType::MysteryBox;
                    PlacePowerup(cell, spot.Type, pos);
                }
            }
            continue;
        }
        if (!PowerupDue(spot, roll)) continue;
        timeSincePowerupSpawned = 0.0f;
        PlacePowerup(cell, spot.Type, pos);
    }
}

bool csKorrin::PowerupDue(const ZKPowerupDefinition& spot, int roll) {
    if (timeSincePowerupSpawned > PowerupDueAfter) return true;
    float chance = spot.Chance;
    if (spot.UseGlobalChance) {
        const float speed = GameData::PlayerRunSpeed;
        const float base = speed < 0.7f ? GameConstants::GlobalPowerupChance : GameConstants::GlobalPowerupChanceHighSpeed;
        chance = base / std::max(speed, GameConstants::MinSpeed);
    }
    return chance >= static_cast<float>(roll) && timeSincePowerupSpawned > GameConstants::MinTimeBetweenPowerups;
}

void csKorrin::PlacePowerup(stCell* cell, PowerUpType type, const glm::vec3& pos) {
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    if (type == PowerUpType::Random) {
        const PowerUpType picked = GetRandomPowerupIndexFromArray();
        if (const engine::GameObject* original = GetPowerupTemplate(picked)) {
            cell->PowerUps.emplace_back(PoolingManager::Create(original, pos, none), picked);
        }
    } else if (const engine::GameObject* original = GetPowerupTemplate(type)) {
        // One box at a time, and one a run: the warm-up makes a single box, placed only while free.
        const bool allowed = type != PowerUpType::MysteryBox ||
                             (!GameData::GotMysteryBoxThisRun && PoolingManager::GetIsOneInPool(original));
        if (allowed) cell->PowerUps.emplace_back(PoolingManager::Create(original, pos, none), type);
    }
    if (type == PowerUpType::DailyTaskLetter) SpawnDailyWordLetter(cell, pos);
}
