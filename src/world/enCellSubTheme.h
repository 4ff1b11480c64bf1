#pragma once

// Which tile set of the theme the track is built from.
enum class enCellSubTheme : int {
    Default = 0,
    City = 1,
    Park = 2,
    Tutorial = 3,
};
