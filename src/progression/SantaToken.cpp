/*
 * Keeps the token count and the can-receive flag in PlayerData, and closes the counter when a
 * count that reaches the maximum is stored.
 */
#include "progression/SantaToken.h"

#include "foundation/persistence/PlayerData.h"

bool SantaToken::CanReceive() const { return PlayerData::GetBoolSecure(TokenCanReceive(), true); }

void SantaToken::SetCanReceive(bool value) { PlayerData::SetBoolSecure(TokenCanReceive(), value); }

int SantaToken::CurrentTokens() const { return PlayerData::GetIntSecure(TokenAmount(), 0); }

void SantaToken::SetCurrentTokens(int value) {
    PlayerData::SetIntSecure(TokenAmount(), value);
    m_CurrentTokens = value;
    // A count beyond the maximum closes the counter too. Storing a lower count later does not open
    // it again; that takes SetCanReceive(true).
    if (value >= MaxTokens()) MaxedOut();
}

void SantaToken::MaxedOut() { SetCanReceive(false); }
