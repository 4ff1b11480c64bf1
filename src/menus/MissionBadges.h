#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The scene's one table from a rank level to the badge icon drawn beside the rank numbers on
// the two mission screens. The icons are templates: the screens show copies of them.
class MissionBadges : public engine::Behaviour {
public:
    // One icon and the rank levels (1-based) it stands for.
    struct Badge {
        VELLORA_FIELDS(Badge);
        VELLORA_FIELD(std::vector<int>, LevelsShownAt);
        VELLORA_FIELD(engine::Ref<engine::GameObject>, BadgeIcon);
    };

    VELLORA_FIELDS(MissionBadges);
    // Drawn for a level no badge lists.
    VELLORA_FIELD(engine::Ref<engine::GameObject>, MoreComingSoon);
    VELLORA_FIELD(std::vector<Badge>, AllBadges);

    static inline engine::Ref<MissionBadges> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> GetBadgeAtLevel(int level) const;

    std::map<int, engine::Ref<engine::GameObject>> BadgeToLevel;

private:
    bool built_ = false;
};
