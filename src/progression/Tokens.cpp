// The token counters' saved values and what filling each one does.
#include <algorithm>

#include "engine/log/Log.h"
#include "foundation/persistence/PlayerData.h"
#include "progression/Achievements.h"
#include "progression/TokenCounters.h"

bool Tokens::CanReceive() const { return PlayerData::GetBoolSecure(TokenCanReceive(), true); }

void Tokens::SetCanReceive(bool value) { PlayerData::SetBoolSecure(TokenCanReceive(), value); }

int Tokens::CurrentTokens() const { return PlayerData::GetIntSecure(TokenAmount(), 0); }

void Tokens::SetCurrentTokens(int value) {
    PlayerData::SetIntSecure(TokenAmount(), value);
    m_CurrentTokens = value;
    if (value >= MaxTokens()) MaxedOut();
}

void Tokens::MaxedOut() { engine::Log::Info("Not Implemented Maxed Out"); }

bool Tokens::AddToken() {
    if (!CanReceive()) return false;
    SetCurrentTokens(std::min(CurrentTokens() + 1, MaxTokens()));
    return true;
}

namespace {
void CloseAndReport(Tokens& token, AchievementType maxed) {
    token.SetCanReceive(false);
    Achievements::AddProgressToAchievements(maxed, 1.0f);
}
}  // namespace

void RudodToken::MaxedOut() { CloseAndReport(*this, AchievementType::RudodTokenMaxed); }
void BubblesToken::MaxedOut() { CloseAndReport(*this, AchievementType::BubblesTokenMaxed); }
void CoreyToken::MaxedOut() { CloseAndReport(*this, AchievementType::CoreyTokenMaxed); }
void RudodBikeToken::MaxedOut() { CloseAndReport(*this, AchievementType::RudodBikeTokenMaxed); }
void BubblesBikeToken::MaxedOut() { CloseAndReport(*this, AchievementType::BubblesBikeTokenMaxed); }
void CoreyBikeToken::MaxedOut() { CloseAndReport(*this, AchievementType::CoreyBikeTokenMaxed); }
void SantaToken::MaxedOut() { SetCanReceive(false); }
