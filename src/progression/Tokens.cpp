// A token counter's saved values and the one way to add a token.
#include <algorithm>

#include "engine/log/Log.h"
#include "foundation/persistence/PlayerData.h"
#include "progression/Tokens.h"

bool Tokens::CanReceive() const { return PlayerData::GetBoolSecure(TokenCanReceive(), true); }

void Tokens::SetCanReceive(bool value) { PlayerData::SetBoolSecure(TokenCanReceive(), value); }

int Tokens::CurrentTokens() const { return PlayerData::GetIntSecure(TokenAmount(), 0); }

// Stores the value as given; only AddToken caps it. MaxedOut runs on every write at or above the
// maximum, not just the first.
void Tokens::SetCurrentTokens(int value) {
    PlayerData::SetIntSecure(TokenAmount(), value);
    m_CurrentTokens = value;
    if (value >= MaxTokens()) MaxedOut();
}

void Tokens::MaxedOut() { engine::Log::Info("Not Implemented Maxed Out"); }

bool Tokens::AddToken() {
    if (!CanReceive()) return false;
    // With a maximum of 10, 9 becomes 10 and 10 stays 10; both end in MaxedOut and return true.
    SetCurrentTokens(std::min(CurrentTokens() + 1, MaxTokens()));
    return true;
}
