/*
 * Exercises JetpackController on a small hand-built character, a model with a spine bone and a
 * cape, and a jetpack template written to a temporary resource folder. Setup has to come first,
 * since it loads the template and hangs an instance on the bone. ShowJetpack and HideJetpack then
 * swap jetpack and cape, and Jump lights the two flames for a short burn. One test leaves the
 * template out and checks that the same calls still work. The resource roots are global, so the
 * fixture points them at its own folder and puts them back afterwards.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/animation/AnimationComponents.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "runner/JetpackController.h"
#include "runner/PlayerPowerupsRegistration.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

// A jetpack template with its two flames, in a resource folder of the test's own.
class JetpackTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterAnimationComponents();
        RegisterPlayerPowerupsComponents();
        // The folder must exist before a template is written, because an ofstream does not create
        // directories and would just fail to open.
        std::filesystem::create_directories(folder.Path() / "Powerups");
        // The temporary folder is the only root, so a test that writes no template finds none,
        // whatever the game itself ships.
        engine::Resources::SetRoots({folder.Path()});
        model = engine::GameObject::Create("Character");
        back = engine::GameObject::Create("Spine", model->transform())->transform();
        cape = engine::GameObject::Create("Cape", model->transform());
        controller = model->AddComponent<JetpackController>();
        controller->JetpackBone = back;
        controller->Cape = cape;
    }
    void TearDown() override {
        engine::Resources::UseDefaultRoots();
        EngineTest::TearDown();
    }
    void WriteJetpack() {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before Setup reads it. Both flames have playOnAwake off, so a flame seen
        // playing was lit by a call.
        std::ofstream(folder.Path() / "Powerups" / "Jetpack.json") << R"({
          "name": "Jetpack",
          "components": [{ "type": "JetpackParticles", "LeftFlame": "Left", "RightFlame": "Right" }],
          "children": [
            { "name": "Left", "components": [{ "type": "ParticleSystem", "playOnAwake": false }] },
            { "name": "Right", "components": [{ "type": "ParticleSystem", "playOnAwake": false }] }
          ]
        })";
    }
    // Counts by component rather than by name or parent, so a leftover instance is found wherever
    // it hangs.
    int JetpacksInScene() const {
        int count = 0;
        for (const auto& object : engine::World::Get().Objects()) count += object->GetComponent<JetpackParticles>() ? 1 : 0;
        return count;
    }

    testsupport::TempFolder folder{"vellora-jetpack"};
    engine::GameObject* model = nullptr;
    engine::Transform* back = nullptr;
    engine::GameObject* cape = nullptr;
    JetpackController* controller = nullptr;
};

TEST_F(JetpackTest, SetupHangsTheJetpackHiddenOnItsBone) {
    WriteJetpack();
    controller->Setup(model->transform());
    engine::GameObject* jetpack = controller->Jetpack.Get();
    ASSERT_NE(jetpack, nullptr);
    EXPECT_FALSE(jetpack->IsTemplate());
    EXPECT_EQ(jetpack->transform()->Parent(), back);
    const glm::vec3 at = jetpack->transform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, -0.037f);
    EXPECT_FLOAT_EQ(at.y, 0.149f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_FALSE(jetpack->ActiveSelf());
    EXPECT_TRUE(cape->ActiveSelf());
    // The flames are the instance's own, not the template's.
    ASSERT_NE(controller->leftFlame.Get(), nullptr);
    EXPECT_EQ(controller->leftFlame->gameObject()->transform()->Parent(), jetpack->transform());
    EXPECT_EQ(controller->rightFlame->gameObject()->Name(), "Right");
}

TEST_F(JetpackTest, WornInPlaceOfTheCapeAndFiresBothFlamesOnADoubleJump) {
    WriteJetpack();
    controller->Setup(model->transform());
    controller->ShowJetpack();
    EXPECT_TRUE(controller->IsActive());
    EXPECT_TRUE(controller->Jetpack->ActiveSelf());
    EXPECT_FALSE(cape->ActiveSelf());
    controller->Jump();
    EXPECT_TRUE(controller->leftFlame->IsPlaying());
    EXPECT_TRUE(controller->rightFlame->IsPlaying());
    controller->HideJetpack();
    EXPECT_FALSE(controller->Jetpack->ActiveSelf());
    EXPECT_TRUE(cape->ActiveSelf());
}

TEST_F(JetpackTest, TheFlamesOfADoubleJumpGoOutAfterTheirBurnAndLightAgainOnTheNext) {
    WriteJetpack();
    controller->Setup(model->transform());
    controller->ShowJetpack();
    controller->Jump();
    Frames(18);  // 0.3 s
    EXPECT_TRUE(controller->leftFlame->IsPlaying());
    // A second double jump before they go out burns for the full time again.
    controller->Jump();
    // Now 36 frames after the first jump but 18 after the second. A burn still counted from the
    // first would be over, since 25 frames (about 0.42 s) are enough to end one.
    Frames(18);
    EXPECT_TRUE(controller->leftFlame->IsPlaying());
    Frames(7);
    EXPECT_FALSE(controller->leftFlame->IsPlaying());
    EXPECT_FALSE(controller->rightFlame->IsPlaying());
    Frames(120);
    EXPECT_FALSE(controller->leftFlame->IsPlaying()) << "nothing lights them but a double jump";
    controller->Jump();
    EXPECT_TRUE(controller->rightFlame->IsPlaying());
}

TEST_F(JetpackTest, ARunnerBuiltAgainOnTheSameModelKeepsOneJetpack) {
    WriteJetpack();
    controller->Setup(model->transform());
    controller->ShowJetpack();
    // This second Setup runs with the jetpack worn. It has to leave one instance, hidden, and give
    // the cape back.
    controller->Setup(model->transform());
    EXPECT_EQ(JetpacksInScene(), 1);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_TRUE(cape->ActiveSelf());

    controller->Cleanup();
    // A frame passes before the count, so a removal put off to the end of the frame has happened
    // by then.
    Frames(1);
    EXPECT_EQ(controller->Jetpack.Get(), nullptr);
    EXPECT_EQ(JetpacksInScene(), 0);
}

TEST_F(JetpackTest, MissingTemplateIsLoggedAndTheGearStaysSafe) {
    controller->Setup(model->transform());
    EXPECT_TRUE(engine::Log::Contains("Powerups/Jetpack"));
    EXPECT_EQ(controller->Jetpack.Get(), nullptr);
    controller->ShowJetpack();
    controller->Jump();
    // The cape still gives way and comes back with no jetpack to show, so the swap does not depend
    // on the template.
    EXPECT_FALSE(cape->ActiveSelf());
    controller->HideJetpack();
    EXPECT_TRUE(cape->ActiveSelf());
}

TEST_F(JetpackTest, UnreadableTemplateIsLoggedNotThrown) {
    std::ofstream(folder.Path() / "Powerups" / "Jetpack.json") << "{ not json";
    EXPECT_NO_THROW(controller->Setup(model->transform()));
    EXPECT_TRUE(engine::Log::Contains("Powerups/Jetpack"));
    EXPECT_EQ(controller->Jetpack.Get(), nullptr);
}

}  // namespace
