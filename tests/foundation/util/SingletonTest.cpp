#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/util/Singleton.h"
#include "support/EngineFixture.h"

namespace {

class RewardHelper : public Singleton<RewardHelper> {};

class SingletonTest : public testsupport::EngineTest {
protected:
    static int WarningsAbout(const char* fragment) {
        int n = 0;
        for (const auto& line : engine::Log::Recent()) {
            if (line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
        }
        return n;
    }
};

TEST_F(SingletonTest, MakesOneWhenTheSceneHasNoneAndWarnsOnce) {
    RewardHelper* first = RewardHelper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RewardHelper::Instance(), first);
    EXPECT_EQ(WarningsAbout("An instance of "), 1);
    EXPECT_TRUE(engine::Log::Contains(
        "An instance of (anonymous namespace)::RewardHelper was needed in the scene, but there is none, so one "
        "was created"));
}

TEST_F(SingletonTest, FindsTheOneAlreadyInTheScene) {
    RewardHelper* placed = engine::GameObject::Create("Helper")->AddComponent<RewardHelper>();
    EXPECT_EQ(RewardHelper::Instance(), placed);
    EXPECT_EQ(WarningsAbout("An instance of "), 0);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplaced) {
    RewardHelper* first = RewardHelper::Instance();
    engine::World::Get().DestroyImmediate(first->gameObject());
    RewardHelper* second = RewardHelper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(WarningsAbout("An instance of "), 2);
}

}  // namespace
