/*
 * Runs the shipped intro screen through loading, the choice of runner, the back-key question and
 * the skip for returning players. IntroTest takes the base fixture's manager, swaps its recording
 * intro for a copy of the real template and pops the old one, so each test begins with an empty
 * stack and pushes the intro itself. MenuMain::ShownMenuBefore steers what follows: false gives
 * the long first loading, and tests that need the buttons soon set it to true before the push.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRoot.h"
#include "menus/MenuFixture.h"
#include "menus/MenuMain.h"
#include "menus/MenuPlay.h"
#include "menus/WiredMsgBox.h"
#include "world/csKorrin.h"

namespace menutest {
namespace {

// The shipped intro in place of the recording one, under a UI root, in a game that just started.
class IntroTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Comes before the template is loaded, because the copy made from it must carry a working
        // MenuMain.
        app::RegisterAllComponents();
        engine::Screen::SetSize(540, 960);
        // A static flag that outlives each test. False stands for a game that has just started,
        // and TearDown puts it back.
        MenuMain::ShownMenuBefore = false;
        engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
        rootObject->SetLayer(engine::UIRoot::kDefaultLayer);
        auto* root = rootObject->AddComponent<engine::UIRoot>();
        root->SetManualHeight(960);
        root->SetLayoutSize({640, 960});
        korrin = engine::GameObject::Create("Korrin")->AddComponent<csKorrin>();
        hud = engine::GameObject::Create("Hud")->AddComponent<MenuPlay>();
        hud->Panel = engine::GameObject::Create("HudPanel", hud->transform());
        manager->m_MenuPlay = hud;
        art = engine::Resources::LoadTemplate("Menus/MenuMain");
        realIntro = engine::Instantiate(art.get(), rootObject->transform())->GetComponent<MenuMain>();
        // The copy is hidden before it takes over as the intro, so pushing it later is what shows
        // it. The pop below then removes the recording intro that the first frame had put on the
        // stack.
        realIntro->Hide();
        manager->m_MenuMain = realIntro;
        manager->PopMenu(false);
        Frames(1);
    }
    void TearDown() override {
        MenuMain::ShownMenuBefore = false;
        engine::Screen::Reset();
        MenuTest::TearDown();
    }
    // At 60 frames a second, plus one frame so the whole time has surely passed: 0.5 s runs 31
    // frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
    float ClipWidth() const { return realIntro->LoadingBar->ClipRegion().z; }

    std::shared_ptr<engine::GameObject> art;
    MenuMain* realIntro = nullptr;
    csKorrin* korrin = nullptr;
    MenuPlay* hud = nullptr;
};

TEST_F(IntroTest, FirstLaunchLoadsForSixSecondsThenSlidesTheChoicesIn) {
    manager->PushMenu(realIntro);
    Frames(1);
    EXPECT_TRUE(MenuMain::ShownMenuBefore);
    EXPECT_TRUE(realIntro->Preloader->ActiveSelf());
    EXPECT_GE(ClipWidth(), 0.5f);
    EXPECT_LT(ClipWidth(), 0.55f);
    Seconds(3.0f);
    // The bar opens from half width to full over six seconds, so after about three it stands at
    // 0.5 + 0.5 * 3 / 6 = 0.75.
    EXPECT_NEAR(ClipWidth(), 0.75f, 0.03f);
    // The girl may not exist yet, so a null object counts as hidden too.
    EXPECT_FALSE(realIntro->GirlObject() && realIntro->GirlObject()->ActiveSelf()) << "hidden until 0.75 s";
    // With the earlier frames this makes about 6.5 s, past the end of the loading and the slide
    // that follows.
    Seconds(3.5f);
    EXPECT_FALSE(realIntro->Preloader->ActiveSelf());
    EXPECT_NEAR(realIntro->TitleObject->transform()->LocalPosition().y, -0.5f * MenuMain::UNIT, 1.0f);
    EXPECT_NEAR(realIntro->TapToPlayObject->transform()->LocalPosition().y, -0.64f * MenuMain::UNIT, 1.0f);
}

TEST_F(IntroTest, HidingDuringTheLoadingEndsItEarly) {
    manager->PushMenu(realIntro);
    Seconds(1.0f);
    // About one second into six. The preloader must go within two frames and not stay up until the
    // full time has passed.
    realIntro->Hide();
    Frames(2);
    EXPECT_FALSE(realIntro->Preloader->ActiveSelf()) << "the closing steps ran";
}

TEST_F(IntroTest, APlayerWhoPlayedBeforeGoesStraightToTheMainMenu) {
    PlayerData::SetPlayedBefore(true);
    manager->PushMenu(realIntro);
    EXPECT_FALSE(realIntro->IsPanelShowing());
    EXPECT_EQ(manager->TopMenu(), mainMenu);
    // The intro is replaced, not covered: the main menu is the only entry, so going back can't
    // lead to the intro.
    EXPECT_EQ(manager->StackSize(), 1u);
}

struct ChoiceCase {
    const char* name;
    bool girl;
    int character;
    int board;
    int glider;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class IntroChoice : public IntroTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(IntroChoice, GivesTheRunnerAndStartsTheFirstRunOnce) {
    // Saved before the choice, so the Girl case proves a change from 1 to 2, while the Boy case
    // must end with 1.
    PlayerData::SetGliderSelected(1);
    MenuMain::ShownMenuBefore = true;
    manager->PushMenu(realIntro);
    Seconds(0.5f);
    engine::UIButton* button = GetParam().girl ? realIntro->TapToPlayRight.Get() : realIntro->TapToPlayLeft.Get();
    button->Click();
    // No frame runs between the two clicks, so the first must block the second at once. Otherwise
    // RunsDone would reach 2.
    button->Click();
    Frames(2);
    EXPECT_EQ(PlayerData::CharacterSelected(), GetParam().character);
    EXPECT_EQ(PlayerData::BikeSelected(), GetParam().board);
    EXPECT_EQ(PlayerData::GliderSelected(), GetParam().glider);
    EXPECT_TRUE(PlayerData::PlayedBefore());
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(PlayerData::RunsDone(), 1) << "a second tap starts no second run";
    EXPECT_EQ(manager->TopMenu(), hud);
}

INSTANTIATE_TEST_SUITE_P(Runners, IntroChoice,
                         ::testing::Values(ChoiceCase{"Girl", true, 3, 2, 2}, ChoiceCase{"Boy", false, 0, 0, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(IntroTest, TheQuitQuestionNamesTheRunnerAndNoLeavesTheIntroAsItWas) {
    // The box has to exist before the back press, which opens the question in it.
    ZKMsgBox* box = testsupport::WiredMsgBox();
    MenuMain::ShownMenuBefore = true;
    manager->PushMenu(realIntro);
    Seconds(0.5f);
    realIntro->OnBackButtonPressed();
    Frames(2);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    // Only the end of the sentence is matched, since the name before it depends on the runner.
    EXPECT_NE(box->MainTextLabel->Text().find(" still needs your help!"), std::string::npos);
    box->ButtonNo_OnClick();
    Seconds(0.5f);
    EXPECT_EQ(manager->TopMenu(), realIntro);
    // The flag staying set is the sign that no quit was carried out.
    EXPECT_TRUE(MenuMain::ShownMenuBefore);
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(IntroTest, YesDuringASlideOutDoesNothing) {
    ZKMsgBox* box = testsupport::WiredMsgBox();
    MenuMain::ShownMenuBefore = true;
    manager->PushMenu(realIntro);
    Seconds(0.5f);
    realIntro->OnBackButtonPressed();
    Frames(2);
    // Starts the slide-out while the question is still open. The assertion below makes sure that
    // Yes really arrives during the animation.
    realIntro->SettingsButtonOnClick();
    ASSERT_TRUE(realIntro->IsAnimating());
    box->ButtonYes_OnClick();
    EXPECT_TRUE(MenuMain::ShownMenuBefore) << "the quit was refused";
}

// The argument is height over width, and no scene is needed. 1.67 still gives exactly 1, while
// 16:9 gives 1.7778 / 1.6667 = 1.0667.
TEST(IntroPreloader, GrowsOnlyOnScreensTallerThanFiveToThree) {
    EXPECT_FLOAT_EQ(MenuMain::PreloaderScale(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(MenuMain::PreloaderScale(1.67f), 1.0f);
    EXPECT_NEAR(MenuMain::PreloaderScale(16.0f / 9.0f), 1.0667f, 1e-3f);
}

}  // namespace
}  // namespace menutest
