/*
 * Checks the lookup from a rank level to its badge icon, with MoreComingSoon as the answer for any
 * level without one. Table builds the component from lists of levels, one list per badge. Instance
 * is set as soon as the holder is switched on, but the lookup is filled only in the next frame, so
 * tests run a frame before they expect icons.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "menus/MissionBadges.h"
#include "support/EngineFixture.h"

namespace {

class MissionBadgesTest : public testsupport::EngineTest {
protected:
    MissionBadges* Table(std::vector<std::vector<int>> lists) {
        engine::GameObject* holder = engine::GameObject::Create("Badges");
        // Kept inactive while the fields are filled, so the component wakes with its badge list
        // complete.
        holder->SetActive(false);
        MissionBadges* badges = holder->AddComponent<MissionBadges>();
        badges->MoreComingSoon = engine::GameObject::Create("ComingSoon");
        for (const auto& levels : lists) {
            MissionBadges::Badge badge;
            badge.LevelsShownAt = levels;
            badge.BadgeIcon = engine::GameObject::Create("Icon");
            badges->AllBadges.push_back(badge);
        }
        holder->SetActive(true);
        return badges;
    }
};

TEST_F(MissionBadgesTest, LevelsMapToTheirBadgeAndTheRestToComingSoon) {
    MissionBadges* badges = Table({{1, 2, 3}, {4, 5}});
    EXPECT_EQ(MissionBadges::Instance.Get(), badges);
    EXPECT_EQ(badges->GetBadgeAtLevel(1), badges->MoreComingSoon) << "before the table is built";
    Frames(1);
    EXPECT_EQ(badges->GetBadgeAtLevel(1), badges->AllBadges[0].BadgeIcon);
    EXPECT_EQ(badges->GetBadgeAtLevel(3), badges->AllBadges[0].BadgeIcon);
    EXPECT_EQ(badges->GetBadgeAtLevel(5), badges->AllBadges[1].BadgeIcon);
    // The lists end at 5 and start at 1, so 6 and 0 fall outside on either side.
    EXPECT_EQ(badges->GetBadgeAtLevel(6), badges->MoreComingSoon);
    EXPECT_EQ(badges->GetBadgeAtLevel(0), badges->MoreComingSoon);
}

TEST_F(MissionBadgesTest, ALevelListedTwiceKeepsTheFirstBadgeAndIsLogged) {
    engine::Log::ClearRecent();
    // Level 2 is in both lists. The first badge keeps it, and the second still gets level 3, so a
    // duplicate costs a badge only that one level.
    MissionBadges* badges = Table({{1, 2}, {2, 3}});
    Frames(1);
    EXPECT_EQ(badges->GetBadgeAtLevel(2), badges->AllBadges[0].BadgeIcon);
    EXPECT_EQ(badges->GetBadgeAtLevel(3), badges->AllBadges[1].BadgeIcon);
    EXPECT_TRUE(engine::Log::Contains("rank level 2 is listed by two badges"));
}

TEST_F(MissionBadgesTest, TheInstanceGoesWithItsObject) {
    MissionBadges* badges = Table({{1}});
    Frames(1);
    engine::Destroy(badges->gameObject());
    // Destruction is complete after a frame, and the Instance handle then reads as null.
    Frames(1);
    EXPECT_EQ(MissionBadges::Instance.Get(), nullptr);
}

}  // namespace
