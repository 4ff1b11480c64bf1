#pragma once

#include "foundation/persistence/PlayerData.h"
#include "progression/Mission.h"

namespace progressiontest {

// Puts the missions at these table indices in the slots, as the saved slots and in memory.
inline void PutInSlots(int a, int b, int c) {
    PlayerData::SetIntSecure("CurrentMissionA", a);
    PlayerData::SetIntSecure("CurrentMissionB", b);
    PlayerData::SetIntSecure("CurrentMissionC", c);
    Mission::CurrentMissionA = a;
    Mission::CurrentMissionB = b;
    Mission::CurrentMissionC = c;
}

// The mission at a place in the table.
inline Mission& At(int index) { return *Mission::OneStarMissions()[static_cast<std::size_t>(index)]; }

}  // namespace progressiontest
