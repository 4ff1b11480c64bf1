/*
 * Takes the pickups near a path point and runs down the power-up timers held in GameData.
 * UpdatePowerUpCollisions removes a pickup from the current cell, lets Take start its effect and
 * then releases it; UpdatePowerups counts the timers down and undoes the effects. Gear lookups go
 * through Helmet and Jetpack, which return null after a warning, so a missing controller costs
 * only the visuals.
 */
#include "runner/PlayerPowerups.h"

#include <cmath>
#include <cstddef>

#include "engine/log/Log.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "world/stCell.h"

namespace {

void RefreshHudMultiplier() {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) manager->UpdateMultiplier();
}

bool Touches(const glm::vec3& point, const glm::vec3& pickup) {
    return std::fabs(point.x - pickup.x) < 1.0f && std::fabs(point.z - pickup.z) < 1.0f &&
           std::fabs(point.y - pickup.y) < 2.0f;
}

}  // namespace

void PlayerPowerups::Start(HelmetController* helmet, JetpackController* jetpack, engine::ParticleSystem* particles) {
    helmetController = helmet;
    jetpackController = jetpack;
    multiplierParticles = particles;
}

HelmetController* PlayerPowerups::Helmet(const char* use) {
    HelmetController* helmet = helmetController.Get();
    if (helmet == nullptr) engine::Log::Warning(std::string("The character has no helmet gear to ") + use);
    return helmet;
}

JetpackController* PlayerPowerups::Jetpack(const char* use) {
    JetpackController* jetpack = jetpackController.Get();
    if (jetpack == nullptr) engine::Log::Warning(std::string("The character has no jetpack gear to ") + use);
    return jetpack;
}

void PlayerPowerups::UpdatePowerUpCollisions(const glm::vec3& point) {
    stCell* cell = GameData::PlayerCurrentCell;
    if (cell == nullptr) return;
    // Walks backwards, so erasing entry i shifts only entries already visited.
    for (std::size_t i = cell->PowerUps.size(); i-- > 0;) {
        engine::Transform* where = cell->PowerUps[i].mesh.transform();
        if (where == nullptr || !Touches(point, where->Position())) continue;
        // A copy, because the entry is erased before Take and Release use it.
        PowerUpObject taken = cell->PowerUps[i];
        cell->PowerUps.erase(cell->PowerUps.begin() + static_cast<std::ptrdiff_t>(i));
        Take(taken);
        ++GameData::PowerupsCollected;
        taken.Release();
    }
}

void PlayerPowerups::UpdatePowerups(float dt) {
    if (GameData::MagnetTimeRemaining > 0.0f) {
        GameData::MagnetTimeRemaining -= dt;
        // Tested only after a positive timer was reduced, so the helmet comes off and the sound
        // plays once per magnet, in the frame that reaches zero.
        if (GameData::MagnetTimeRemaining <= 0.0f) {
            if (HelmetController* helmet = Helmet("take the magnet helmet off")) helmet->HideMagnetHelmet();
            GameAudioController::PlayMagnetOff();
        }
    }
    if (GameData::CoinMultiplierTimeRemaining > 0.0f) {
        GameData::CoinMultiplierTimeRemaining -= dt;
    } else {
        GameData::CoinMultiplier = 1;
    }
    UpdateScoreMultiplier(dt);
    if (GameData::DoubleJumpTimeRemaining > 0.0f) {
        GameData::DoubleJumpTimeRemaining -= dt;
        if (GameData::DoubleJumpTimeRemaining <= 0.0f) {
            if (JetpackController* jetpack = Jetpack("take the jetpack off")) jetpack->HideJetpack();
        }
    } else {
        // Cleared one frame after the jetpack is hidden, as this branch needs a timer already at
        // zero or below when the frame starts.
        CanDoubleJump = false;
    }
}

void PlayerPowerups::UpdateScoreMultiplier(float dt) {
    engine::ParticleSystem* particles = multiplierParticles.Get();
    if (GameData::ScoreMultiplierTimeRemaining > 0.0f) {
        GameData::ScoreMultiplierTimeRemaining -= dt;
        if (particles != nullptr && !particles->IsPlaying()) particles->Play();
        return;
    }
    // Both multipliers go back to 1 before the HUD is told, so it refreshes with the reset values
    // in place.
    GameData::InnerScoreMultiplier = 1;
    GameData::PickupMultipier = 1;
    RefreshHudMultiplier();
    if (particles != nullptr && particles->IsPlaying()) particles->Stop();
}
