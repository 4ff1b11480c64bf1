#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "menus/WiredMsgBox.h"
#include "menus/ZKMsgBox.h"
#include "support/EngineFixture.h"

namespace {

class ZKMsgBoxTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Init();
        box_ = testsupport::WiredMsgBox();
    }
    void TearDown() override {
        engine::Input::Shutdown();
        EngineTest::TearDown();
    }
    ZKMsgBox* box_ = nullptr;
};

TEST_F(ZKMsgBoxTest, TheBackKeyAnswersOkOnARateBoxAndNoOnAYesNoBox) {
    std::vector<ZKMsgBoxResponse> answers;
    auto record = [&](ZKMsgBoxResponse r) { answers.push_back(r); };
    ZKMsgBox::Show("Rate", "?", ZKMsgBoxType::RATE, record, ZKIconType::RATE);
    ZKMsgBox::Show("Are You Sure? ", "?", ZKMsgBoxType::YES_NO, record, ZKIconType::NONE);
    ASSERT_TRUE(engine::Input::LoadScript("0.05 key press Escape\n0.30 key press Escape\n"));
    Frames(10);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], ZKMsgBoxResponse::OK);
    // The second box came up in the same frame as the answer to the first.
    ASSERT_TRUE(box_->CurrentMessage().has_value());
    EXPECT_EQ(box_->CurrentMessage()->Title, "ARE YOU SURE? ");
    Frames(20);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], ZKMsgBoxResponse::NO);
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
    EXPECT_FALSE(box_->PanelParent->ActiveSelf());
}

TEST_F(ZKMsgBoxTest, AMessageQueuedByAnAnswerIsShownNext) {
    std::string seen;
    ZKMsgBox::Show("first", "", ZKMsgBoxType::OK, [&](ZKMsgBoxResponse) {
        seen += "1";
        ZKMsgBox::Show("second", "", ZKMsgBoxType::OK, [&](ZKMsgBoxResponse) { seen += "2"; }, ZKIconType::GEM);
    }, ZKIconType::NONE);
    Frames(1);
    box_->ButtonOk_OnClick();
    ASSERT_TRUE(box_->CurrentMessage().has_value());
    EXPECT_EQ(box_->CurrentMessage()->Title, "SECOND");
    EXPECT_TRUE(box_->PanelParent->ActiveSelf());
    box_->ButtonOk_OnClick();
    EXPECT_EQ(seen, "12");
    box_->ButtonOk_OnClick();  // nothing showing: nothing answered twice
    EXPECT_EQ(seen, "12");
}

}  // namespace
