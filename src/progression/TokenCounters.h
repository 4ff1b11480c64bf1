#pragma once

#include "progression/Tokens.h"

// The seven token counters: three reward characters, three reward hoverboards and the
// Christmas-present token. The character and board counters report an achievement kind when
// they fill; every counter stops taking tokens once full.

class RudodToken final : public TokenCounter<RudodToken> {
public:
    static constexpr const char* TOKEN_AMOUNT = "RudodTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "RudodTokensCanReceive";
    TokenType Token() const override { return TokenType::RUDOD; }
    int MaxTokens() const override { return 50; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override;
};

class BubblesToken final : public TokenCounter<BubblesToken> {
public:
    static constexpr const char* TOKEN_AMOUNT = "BubblesTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "BubblesTokensCanReceive";
    TokenType Token() const override { return TokenType::BUBBLES; }
    int MaxTokens() const override { return 500; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override;
};

class CoreyToken final : public TokenCounter<CoreyToken> {
public:
    static constexpr const char* TOKEN_AMOUNT = "CoreyTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "CoreyTokensCanReceive";
    TokenType Token() const override { return TokenType::COREY; }
    int MaxTokens() const override { return 2; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override;
};

class RudodBikeToken final : public TokenCounter<RudodBikeToken> {
public:
    static constexpr const char* TOKEN_AMOUNT = "RudodBikeTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "RudodBikeTokensCanReceive";
    TokenType Token() const override { return TokenType::RUDOD_BIKE; }
    int MaxTokens() const override { return 25; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override;
};

class BubblesBikeToken final : public TokenCounter<BubblesBikeToken> {
public:
    static constexpr const char* TOKEN_AMOUNT = "BubblesBikeTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "BubblesBikeTokensCanReceive";
    TokenType Token() const override { return TokenType::BUBBLES_BIKE; }
    int MaxTokens() const override { return 250; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override;
};

class CoreyBikeToken final : public TokenCounter<CoreyBikeToken> {
public:
    static constexpr const char* TOKEN_AMOUNT = "CoreyBikeTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "CoreyBikeTokensCanReceive";
    TokenType Token() const override { return TokenType::COREY_BIKE; }
    int MaxTokens() const override { return 100; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override;
};

class SantaToken final : public TokenCounter<SantaToken> {
public:
    static constexpr const char* TOKEN_AMOUNT = "SantaTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "SantaTokensCanReceive";
    TokenType Token() const override { return TokenType::SANTA; }
    int MaxTokens() const override { return 100; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override;
};
