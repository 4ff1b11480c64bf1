/*
 * Makes seven counter classes out of one template and seven small structs of constants.
 * TokenCounter answers the virtual questions of Tokens from the constants of its Kind, and its
 * MaxedOut closes the counter before reporting any achievement. The structs live in tokenkinds so
 * that the aliases at the end can carry the same names for the finished classes.
 */
#pragma once

#include <optional>

#include "progression/Achievements.h"
#include "progression/Tokens.h"

// The seven token counters: three reward characters, three reward hoverboards and the
// Christmas-present token. Each kind names its token, maximum, saved keys and the achievement
// kind it reports when full (the present's reports none); every counter stops taking tokens
// once full. A kind's class-wide Instance is the counter of that kind made last.
template <class Kind>
class TokenCounter final : public Tokens {
public:
    // Repeated from the Kind so that the keys can be read from the class without having a counter
    // at hand.
    static constexpr const char* TOKEN_AMOUNT = Kind::kAmountKey;
    static constexpr const char* TOKEN_CAN_RECEIVE = Kind::kCanReceiveKey;
    // Each instantiation of the template has its own copy, so RudodToken::Instance and
    // CoreyToken::Instance are separate pointers. It does not own the counter it points to.
    static inline TokenCounter* Instance = nullptr;

    TokenCounter() { Instance = this; }
    // Clears the pointer only if it still points here. If a second counter of the kind was made
    // after this one, destroying this one leaves the pointer on the second; destroying the second
    // sets it to null and does not bring back the first.
    ~TokenCounter() override {
        if (Instance == this) Instance = nullptr;
    }

    TokenType Token() const override { return Kind::kToken; }
    int MaxTokens() const override { return Kind::kMaxTokens; }
    const char* TokenCanReceive() const override { return TOKEN_CAN_RECEIVE; }
    const char* TokenAmount() const override { return TOKEN_AMOUNT; }
    void MaxedOut() override {
        SetCanReceive(false);
        // An empty optional counts as false, so the present's counter stops after closing and
        // never reads a missing achievement. This is an ordinary if, so the call must compile for
        // every kind, even one without an achievement.
        if (Kind::kMaxed) Achievements::AddProgressToAchievements(*Kind::kMaxed, 1.0f);
    }
};

namespace tokenkinds {

// Only a set of constants for TokenCounter, which uses all five by name; a new kind has to supply
// each of them with a matching type.
struct RudodToken {
    static constexpr Tokens::TokenType kToken = Tokens::TokenType::RUDOD;
    static constexpr int kMaxTokens = 50;
    // The two keys name saved values, so changing one would leave a player's stored count or flag
    // behind, and sharing one between kinds would mix their counters.
    static constexpr const char* kAmountKey = "RudodTokens";
    static constexpr const char* kCanReceiveKey = "RudodTokensCanReceive";
    static constexpr std::optional<AchievementType> kMaxed = AchievementType::RudodTokenMaxed;
};

struct BubblesToken {
    static constexpr Tokens::TokenType kToken = Tokens::TokenType::BUBBLES;
    static constexpr int kMaxTokens = 500;
    static constexpr const char* kAmountKey = "BubblesTokens";
    static constexpr const char* kCanReceiveKey = "BubblesTokensCanReceive";
    static constexpr std::optional<AchievementType> kMaxed = AchievementType::BubblesTokenMaxed;
};

struct CoreyToken {
    static constexpr Tokens::TokenType kToken = Tokens::TokenType::COREY;
    // The smallest maximum of the seven.
    static constexpr int kMaxTokens = 2;
    static constexpr const char* kAmountKey = "CoreyTokens";
    static constexpr const char* kCanReceiveKey = "CoreyTokensCanReceive";
    static constexpr std::optional<AchievementType> kMaxed = AchievementType::CoreyTokenMaxed;
};

// The hoverboard has its own token type and keys, so its count is separate from that of the
// character with the similar name.
struct RudodBikeToken {
    static constexpr Tokens::TokenType kToken = Tokens::TokenType::RUDOD_BIKE;
    static constexpr int kMaxTokens = 25;
    static constexpr const char* kAmountKey = "RudodBikeTokens";
    static constexpr const char* kCanReceiveKey = "RudodBikeTokensCanReceive";
    static constexpr std::optional<AchievementType> kMaxed = AchievementType::RudodBikeTokenMaxed;
};

struct BubblesBikeToken {
    static constexpr Tokens::TokenType kToken = Tokens::TokenType::BUBBLES_BIKE;
    static constexpr int kMaxTokens = 250;
    static constexpr const char* kAmountKey = "BubblesBikeTokens";
    static constexpr const char* kCanReceiveKey = "BubblesBikeTokensCanReceive";
    static constexpr std::optional<AchievementType> kMaxed = AchievementType::BubblesBikeTokenMaxed;
};

// The maximum cannot be worked out from the character's: the other two hoverboards need half as
// many tokens as their characters (25 to 50, 250 to 500), but this one needs 100 to 2.
struct CoreyBikeToken {
    static constexpr Tokens::TokenType kToken = Tokens::TokenType::COREY_BIKE;
    static constexpr int kMaxTokens = 100;
    static constexpr const char* kAmountKey = "CoreyBikeTokens";
    static constexpr const char* kCanReceiveKey = "CoreyBikeTokensCanReceive";
    static constexpr std::optional<AchievementType> kMaxed = AchievementType::CoreyBikeTokenMaxed;
};

struct SantaToken {
    static constexpr Tokens::TokenType kToken = Tokens::TokenType::SANTA;
    static constexpr int kMaxTokens = 100;
    static constexpr const char* kAmountKey = "SantaTokens";
    static constexpr const char* kCanReceiveKey = "SantaTokensCanReceive";
    // Declared as an optional AchievementType although it is empty, because MaxedOut's
    // `*Kind::kMaxed` would not compile on a bare std::nullopt.
    static constexpr std::optional<AchievementType> kMaxed = std::nullopt;
};

}  // namespace tokenkinds

using RudodToken = TokenCounter<tokenkinds::RudodToken>;
using BubblesToken = TokenCounter<tokenkinds::BubblesToken>;
using CoreyToken = TokenCounter<tokenkinds::CoreyToken>;
using RudodBikeToken = TokenCounter<tokenkinds::RudodBikeToken>;
using BubblesBikeToken = TokenCounter<tokenkinds::BubblesBikeToken>;
using CoreyBikeToken = TokenCounter<tokenkinds::CoreyBikeToken>;
using SantaToken = TokenCounter<tokenkinds::SantaToken>;
