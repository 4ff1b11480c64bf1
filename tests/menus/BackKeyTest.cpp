/*
 * Plays scripted key presses into a stack of menus and checks what the back key does to it. The
 * fixture starts with `intro` on the stack; the tests push more menus, press a key and compare the
 * whole stack. Input is global, so it is set up and shut down around each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "menus/MenuFixture.h"
#include "menus/WiredMsgBox.h"

namespace menutest {
namespace {

class BackKeyTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Input::Init();
    }
    void TearDown() override {
        engine::Input::Shutdown();
        MenuTest::TearDown();
    }
    void Press(const char* key) {
        // Loads a script that presses the key at 0, then runs two frames so that the press is
        // handled before the caller looks at the stack.
        ASSERT_TRUE(engine::Input::LoadScript(std::string("0 key press ") + key));
        Frames(2);
    }
};

TEST_F(BackKeyTest, BackKeyRunsTheTopScreensBackAction) {
    // Both Escape and P work as the back key; each press takes just the top menu off.
    IMenu* plain = engine::GameObject::Create("Plain")->AddComponent<IMenu>();
    manager->PushMenu(shop);
    manager->PushMenu(plain);
    Press("Escape");
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, shop}));
    Press("P");
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro}));
}

TEST_F(BackKeyTest, BackKeyOnAnEmptyStackDoesNothing) {
    manager->PopMenu(false);
    Press("Escape");
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(BackKeyTest, TheBackKeyOverAMessageBoxOnlyAnswersTheBox) {
    testsupport::WiredMsgBox();
    manager->PushMenu(shop);
    std::vector<ZKMsgBoxResponse> answers;
    auto record = [&](ZKMsgBoxResponse r) { answers.push_back(r); };
    // Queued in this frame: the box comes up in the same frame as the key and takes it.
    ZKMsgBox::Show("Quit", "?", ZKMsgBoxType::YES_NO, record, ZKIconType::NONE);
    Press("Escape");
    // The first press only meets the box as it opens: no menu closes and no answer is recorded.
    // The second press answers NO, exactly once, and only the third one reaches the shop.
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, shop}));
    Press("Escape");
    EXPECT_EQ(answers, std::vector<ZKMsgBoxResponse>{ZKMsgBoxResponse::NO});
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro, shop}));
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
    Press("Escape");
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{intro}));
}

}  // namespace
}  // namespace menutest
