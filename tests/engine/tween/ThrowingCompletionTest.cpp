/*
 * Checks that an exception thrown by a tween's completion stays contained: it is logged, the other
 * tweens reach their ends and frames keep running. The fixture clears the shared tween list on
 * both sides of the test, so no tween leaks in from elsewhere or outlives its objects. The test
 * runs two failing completions beside a healthy one, then repeats one failure and counts its log
 * lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Sliding : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class ThrowingCompletionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tween::Clear();
    }
    void TearDown() override {
        Tween::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(ThrowingCompletionTest, AThrowingCompletionIsLoggedOnceAndTheOtherTweensAndFramesGoOn) {
    GameObject* panel = GameObject::Create("panel");
    GameObject* badge = GameObject::Create("badge");
    auto* owner = panel->AddComponent<Sliding>();
    int otherDone = 0;
    auto fail = [] { throw std::runtime_error("slide-in broke"); };
    // Twice over, once with an owning component and once without: each is a tween completion.
    Tween::Position(panel, {0, 100, 0}, {.duration = 0.1f, .onFinished = fail, .callbackOwner = owner});
    Tween::Scale(badge, {2, 2, 2}, {.duration = 0.1f, .onFinished = fail});
    // Position and Scale are separate properties, so this tween does not cancel the failing one on
    // the same object.
    Tween::Position(badge, {5, 0, 0}, {.duration = 0.1f, .onFinished = [&otherDone] { ++otherDone; }});
    Frames(10);
    EXPECT_EQ(otherDone, 1);
    EXPECT_EQ(panel->transform()->LocalPosition(), glm::vec3(0, 100, 0));
    EXPECT_EQ(badge->transform()->LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_TRUE(Log::Contains("tween completion of 'panel' ((anonymous namespace)::Sliding) threw std::runtime_error"));
    EXPECT_TRUE(Log::Contains("tween completion of 'badge' ("));
    // The same completion failing again is not logged again.
    Tween::Position(panel, {0, 0, 0}, {.duration = 0.1f, .onFinished = fail, .callbackOwner = owner});
    Frames(10);
    std::size_t lines = 0;
    // Each comparison adds 0 or 1, so this counts matching entries.
    for (const LogEntry& e : Log::Recent()) lines += e.text.find("of 'panel'") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    // Both runs of 10 frames reached Update, so neither throw cost the owner a frame.
    EXPECT_EQ(owner->updates, 20);
}

}  // namespace
