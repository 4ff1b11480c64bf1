/*
 * Stores an unlock as 1 under its key; the guarded flag picks the access path, so reads and writes
 * of one key must agree on it.
 */
#include "foundation/persistence/RosterUnlocks.h"

#include "engine/prefs/Prefs.h"
#include "foundation/persistence/PlayerData.h"

bool RosterUnlocks::IsSet(bool guarded, const std::string& key) {
    const int value = guarded ? PlayerData::GetIntSecure(key) : engine::Prefs::GetInt(key, 0);
    return value == 1;
}

void RosterUnlocks::Set(bool guarded, const std::string& key) {
    if (guarded) {
        PlayerData::SetIntSecure(key, 1);
    } else {
        engine::Prefs::SetInt(key, 1);
    }
}
