#pragma once

#include <string>

// How a roster record keeps its unlock in the preferences store: a plain int, or a guarded one
// that reads back as 0 when edited by hand. Shared by the character and hoverboard rosters.
class RosterUnlocks {
public:
    static bool IsSet(bool guarded, const std::string& key);
    static void Set(bool guarded, const std::string& key);
};
