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

// While the pause screen shows and while its 3-2-1 countdown hands the run back, the run stands:
// its timed routines count no time, and they go on once it plays again.
constexpr bool RunStands(GameState state) { return state == GameState::Pause || state == GameState::Resuming; }
// A run is on: played, or standing for a pause.
constexpr bool RunIsOn(GameState state) { return state == GameState::Playing || RunStands(state); }
