/*
 * Checks where a Singleton component's one instance comes from: an object already in the scene if
 * there is one, otherwise a new one made with a logged warning. The tests tell these cases apart
 * by counting warnings in the engine's log, so each needs to start with none from an earlier test.
 * The last test covers the awkward path where the new component's Awake calls Instance again
 * before the outer call has returned.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/util/Singleton.h"
#include "support/EngineFixture.h"

namespace {

class RewardHelper : public Singleton<RewardHelper> {};

// A component that, as it wakes, asks for the one instance of its own type.
class SelfAskingHelper : public Singleton<SelfAskingHelper> {
public:
    void Awake() override { askedInAwake = Instance(); }
    SelfAskingHelper* askedInAwake = nullptr;
};

class SingletonTest : public testsupport::EngineTest {
protected:
    // Counts only lines at warning level that hold the fragment, so the same words logged at
    // another level do not add to the result.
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
    // One warning for the first creation and one for the replacement, which shows that the second
    // request made a new object.
    EXPECT_EQ(WarningsAbout("An instance of "), 2);
}

TEST_F(SingletonTest, AnAwakeThatAsksForTheInstanceGetsTheOneBeingMade) {
    // Run on a thread of its own so a lock that is never freed fails the test instead of
    // hanging the suite.
    auto done = std::make_shared<std::promise<SelfAskingHelper*>>();
    std::future<SelfAskingHelper*> made = done->get_future();
    // The lambda keeps its own share of the promise, so a detached thread that outlives a failed
    // test still has somewhere to put its result. Joining the thread would bring back the hang.
    std::thread([done] { done->set_value(SelfAskingHelper::Instance()); }).detach();
    ASSERT_EQ(made.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "Instance never returned";

    SelfAskingHelper* helper = made.get();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->askedInAwake, helper);
    EXPECT_EQ(SelfAskingHelper::Instance(), helper);
    // The nested request in Awake and the later call from this thread add no warning of their own.
    EXPECT_EQ(WarningsAbout("An instance of "), 1);
}

}  // namespace
