#pragma once

// The environment theme of the track.
enum class enCellTheme : int {
    NewYork = 0,
};
