/*
 * Builds a map from rank level to badge icon in Start and answers GetBadgeAtLevel from it, with
 * MoreComingSoon as the answer for an unlisted level or a call made before Start.
 */
#include "menus/MissionBadges.h"

#include <string>

#include "engine/log/Log.h"

void MissionBadges::Awake() { Instance = this; }

void MissionBadges::Start() {
    BadgeToLevel.clear();
    for (const Badge& badge : AllBadges) {
        for (int level : badge.LevelsShownAt) {
            // A level listed twice is a slip in the scene: the first badge that lists it stays.
            if (!BadgeToLevel.emplace(level, badge.BadgeIcon).second) {
                engine::Log::Warning("MissionBadges: rank level " + std::to_string(level) +
                                     " is listed by two badges; the first is kept");
            }
        }
    }
    built_ = true;
}

void MissionBadges::OnDestroy() {
    // Another MissionBadges may have taken over Instance in its Awake by now; the test keeps this
    // one's end from clearing it.
    if (Instance.Get() == this) Instance = nullptr;
}

engine::Ref<engine::GameObject> MissionBadges::GetBadgeAtLevel(int level) const {
    if (built_) {
        if (auto it = BadgeToLevel.find(level); it != BadgeToLevel.end()) return it->second;
    }
    return MoreComingSoon;
}
