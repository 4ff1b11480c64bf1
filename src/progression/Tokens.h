#pragma once

// A collectable token counter. So far only the token kinds are here, which the menus pass to
// the card unlock screen.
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
};
