#pragma once

// The screen or phase the game is in; Playing while a run is live.
enum class GameState : int {
    MainMenu = 0,
    MenuStatistics = 1,
    MenuOptions = 2,
    MenuStore = 3,
    MenuCharacterSelect = 4,
    MenuMoreCoins = 5,
    Playing = 6,
    Pause = 7,
    Death = 8,
    Resuming = 9,
};
