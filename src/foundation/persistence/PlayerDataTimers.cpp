// The timed and per-friend operations of PlayerData. Times are whole seconds since
// 1970-01-01 UTC, kept in plain ints.
#include <cstdint>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "foundation/persistence/PlayerData.h"

using engine::Prefs;

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// An empty id yields the bare prefix, so give each friend a non-empty id to keep the counts apart.
std::string FriendKey(std::string_view id) { return std::string(PlayerData::FacebookFriendKeyPrefix).append(id); }

}  // namespace

bool PlayerData::CanShowGemVideo() {
    const std::int64_t now = engine::Clock::UnixSeconds();
    // Exactly 86400 seconds after the click is still too early; 86401 is enough. With no stored
    // click the default of 0 makes the video available.
    return now - Prefs::GetInt(TimeClickedVideoKey, 0) > kSecondsPerDay;
}

void PlayerData::GemVideoWatched() {
    Prefs::SetInt(TimeClickedVideoKey, static_cast<int>(engine::Clock::UnixSeconds()));
}

// A true result also restarts the timer, so ask only when ready to do the update: a second call
// straight after returns false.
bool PlayerData::TimeForFriendUpdate() {
    const std::int64_t now = engine::Clock::UnixSeconds();
    TimeUpdatedFriends = Prefs::GetInt(TimeUpdatedFriendsKey, 0);
    TimeBeforeNextFriendCheck = Prefs::GetInt(TimeBeforeNextFriendCheckKey, MinTimeBeforeFriendCheck);
    if (now - TimeUpdatedFriends <= TimeBeforeNextFriendCheck) return false;
    Prefs::SetInt(TimeUpdatedFriendsKey, static_cast<int>(now));
    // The next wait is drawn once and stored, so repeated checks measure against the same gap.
    Prefs::SetInt(TimeBeforeNextFriendCheckKey,
                  engine::Random::Range(MinTimeBeforeFriendCheck, MaxTimeBeforeFriendCheck));
    return true;
}

int PlayerData::LoadFacebookFriendRuns(std::string_view id) { return Prefs::GetInt(FriendKey(id), 0); }

void PlayerData::SaveFacebookFriendRuns(std::string_view id, int amount) { Prefs::SetInt(FriendKey(id), amount); }
