#pragma once

#include "progression/Tokens.h"

// The Christmas-present token: each present taken during a run adds one; the 100th fills the
// counter, which then takes no more. So far the only counter the runner feeds. The count and
// the can-receive flag are check-guarded saved values.
class SantaToken : public Tokens {
public:
    static constexpr const char* TOKEN_AMOUNT = "SantaTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "SantaTokensCanReceive";

    // The counter the card rewards made last; none until then.
    static inline SantaToken* Instance = nullptr;

    SantaToken() { Instance = this; }
    ~SantaToken() {
        if (Instance == this) Instance = nullptr;
    }
    SantaToken(const SantaToken&) = delete;
    SantaToken& operator=(const SantaToken&) = delete;

    TokenType Token() const { return TokenType::SANTA; }
    int MaxTokens() const { return 100; }
    const char* TokenCanReceive() const { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const { return TOKEN_AMOUNT; }

    // True while the flag is absent.
    bool CanReceive() const;
    void SetCanReceive(bool value);
    // 0 while absent or failing its check.
    int CurrentTokens() const;
    // Reaching the maximum closes the counter.
    void SetCurrentTokens(int value);
    void MaxedOut();

private:
    int m_CurrentTokens = 0;
};
