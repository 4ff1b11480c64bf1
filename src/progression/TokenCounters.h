#pragma once

#include "progression/Tokens.h"

// The seven token counters: three reward characters, three reward hoverboards and the
// Christmas-present token. The character and board counters report an achievement kind when
// they fill; every counter stops taking tokens once full.

class RudodToken final : public TokenCounter<RudodToken, Tokens::TokenType::RUDOD, 50> {
public:
    static constexpr const char* TOKEN_AMOUNT = "RudodTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "RudodTokensCanReceive";
    void MaxedOut() override;
};

class BubblesToken final : public TokenCounter<BubblesToken, Tokens::TokenType::BUBBLES, 500> {
public:
    static constexpr const char* TOKEN_AMOUNT = "BubblesTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "BubblesTokensCanReceive";
    void MaxedOut() override;
};

class CoreyToken final : public TokenCounter<CoreyToken, Tokens::TokenType::COREY, 2> {
public:
    static constexpr const char* TOKEN_AMOUNT = "CoreyTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "CoreyTokensCanReceive";
    void MaxedOut() override;
};

class RudodBikeToken final : public TokenCounter<RudodBikeToken, Tokens::TokenType::RUDOD_BIKE, 25> {
public:
    static constexpr const char* TOKEN_AMOUNT = "RudodBikeTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "RudodBikeTokensCanReceive";
    void MaxedOut() override;
};

class BubblesBikeToken final : public TokenCounter<BubblesBikeToken, Tokens::TokenType::BUBBLES_BIKE, 250> {
public:
    static constexpr const char* TOKEN_AMOUNT = "BubblesBikeTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "BubblesBikeTokensCanReceive";
    void MaxedOut() override;
};

class CoreyBikeToken final : public TokenCounter<CoreyBikeToken, Tokens::TokenType::COREY_BIKE, 100> {
public:
    static constexpr const char* TOKEN_AMOUNT = "CoreyBikeTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "CoreyBikeTokensCanReceive";
    void MaxedOut() override;
};

class SantaToken final : public TokenCounter<SantaToken, Tokens::TokenType::SANTA, 100> {
public:
    static constexpr const char* TOKEN_AMOUNT = "SantaTokens";
    static constexpr const char* TOKEN_CAN_RECEIVE = "SantaTokensCanReceive";
    void MaxedOut() override;
};
