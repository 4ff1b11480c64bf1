#pragma once

// A collectable token counter: a count towards a reward with a maximum, and whether the token
// can still be received. Both live in the check-guarded saved values, so the counter objects
// themselves hold nothing that matters and can be made anew with each scene.
class Tokens {
public:
    enum class TokenType : int {
        RUDOD = 0,
        BUBBLES = 1,
        COREY = 2,
        RUDOD_BIKE = 3,
        BUBBLES_BIKE = 4,
        COREY_BIKE = 5,
        SANTA = 6,
    };

    Tokens() = default;
    Tokens(const Tokens&) = delete;
    Tokens& operator=(const Tokens&) = delete;
    virtual ~Tokens() = default;

    virtual TokenType Token() const = 0;
    virtual int MaxTokens() const = 0;
    // The saved keys of the can-receive flag and of the count.
    virtual const char* TokenCanReceive() const = 0;
    virtual const char* TokenAmount() const = 0;

    // True while the flag is absent.
    bool CanReceive() const;
    void SetCanReceive(bool value);
    // 0 while absent or failing its check.
    int CurrentTokens() const;
    // Reaching the maximum calls MaxedOut.
    void SetCurrentTokens(int value);
    virtual void MaxedOut();

    // The one way to add a token: only while it can be received, and never past the maximum.
    // False when it could not be received.
    bool AddToken();

protected:
    int m_CurrentTokens = 0;
    bool m_CanReceive = true;
};
