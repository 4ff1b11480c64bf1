/*
 * Drives the message box through its queue: Show adds a message with a callback, a frame brings it
 * up, and a click or the back key answers it and moves on to the next one. The tests check which
 * answer comes back for a kind of box, what is laid out for it, and what happens when no buttons
 * are wired. The callbacks write into locals of the test by reference, so a message must be
 * answered while those locals are alive. Requests that arrive as text, from outside or from a
 * native dialog, are covered last.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "menus/WiredMsgBox.h"
#include "menus/ZKMsgBox.h"
#include "support/EngineFixture.h"

namespace {

class ZKMsgBoxTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Input starts after the engine base and, in TearDown, stops before it, so it does not
        // outlive the engine under it.
        engine::Input::Init();
        box_ = testsupport::WiredMsgBox();
    }
    void TearDown() override {
        engine::Input::Shutdown();
        EngineTest::TearDown();
    }
    // Reads the button's own flag, so a hidden parent panel does not change the result.
    static bool Shown(const engine::Ref<engine::UIButton>& button) { return button->gameObject()->ActiveSelf(); }
    // Not owned: it belongs to the scene and dangles once a test destroys its game object.
    ZKMsgBox* box_ = nullptr;
};

TEST_F(ZKMsgBoxTest, TheBackKeyAnswersOkOnARateBoxAndNoOnAYesNoBox) {
    std::vector<ZKMsgBoxResponse> answers;
    auto record = [&](ZKMsgBoxResponse r) { answers.push_back(r); };
    ZKMsgBox::Show("Rate", "?", ZKMsgBoxType::RATE, record, ZKIconType::RATE);
    ZKMsgBox::Show("Are You Sure? ", "?", ZKMsgBoxType::YES_NO, record, ZKIconType::NONE);
    // At 60 frames a second the first ten frames reach 0.17 s and see only the first press; the
    // twenty after them reach 0.5 s and take in the press at 0.30 s.
    ASSERT_TRUE(engine::Input::LoadScript("0.05 key press Escape\n0.30 key press Escape\n"));
    Frames(10);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], ZKMsgBoxResponse::OK);
    // The second box came up in the same frame as the answer to the first.
    ASSERT_TRUE(box_->CurrentMessage().has_value());
    // The title is upper-cased, and its trailing space survives.
    EXPECT_EQ(box_->CurrentMessage()->Title, "ARE YOU SURE? ");
    EXPECT_EQ(box_->TitleLabel->Text(), "ARE YOU SURE? ");
    Frames(20);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], ZKMsgBoxResponse::NO);
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
    EXPECT_FALSE(box_->PanelParent->ActiveSelf());
}

TEST_F(ZKMsgBoxTest, AMessageQueuedByAnAnswerIsShownNext) {
    std::string seen;
    // This callback queues a message while its own is still being answered, so the box has to look
    // at the queue after the callback has run.
    ZKMsgBox::Show("first", "", ZKMsgBoxType::OK, [&](ZKMsgBoxResponse) {
        seen += "1";
        ZKMsgBox::Show("second", "", ZKMsgBoxType::OK, [&](ZKMsgBoxResponse) { seen += "2"; }, ZKIconType::GEM);
    }, ZKIconType::NONE);
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());  // queued only
    Frames(1);
    box_->ButtonOk_OnClick();
    // No frame runs between the click and this check: the click itself brings up the queued
    // message.
    ASSERT_TRUE(box_->CurrentMessage().has_value());
    EXPECT_EQ(box_->CurrentMessage()->Title, "SECOND");
    EXPECT_TRUE(box_->PanelParent->ActiveSelf());
    box_->ButtonOk_OnClick();
    EXPECT_EQ(seen, "12");
    box_->ButtonOk_OnClick();  // nothing showing: nothing answered twice
    EXPECT_EQ(seen, "12");
}

struct LayoutCase {
    const char* name;
    ZKMsgBoxType type;
    ZKIconType icon;
    std::vector<const char*> buttons;  // shown, in the order Yes, No, Ok, Advert, Quit, YesAd
    // Expected on both Yes labels, even in cases where the button is hidden.
    const char* yes;
    const char* no;
    // Name of the one active icon's game object; ZKIconType::NONE still expects LumesseIcon.
    const char* icon_shown;
    ZKMsgBoxResponse back;
};
// googletest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MsgBoxLayout : public ZKMsgBoxTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MsgBoxLayout, ShowsItsButtonsCaptionsAndIconAndTheBackKeyRefuses) {
    const LayoutCase& c = GetParam();
    std::vector<ZKMsgBoxResponse> answers;
    ZKMsgBox::Show("t", "m", c.type, [&](ZKMsgBoxResponse r) { answers.push_back(r); }, c.icon);
    Frames(1);
    std::vector<const char*> shown;
    // Same order as LayoutCase::buttons, because the two lists are compared element by element.
    const std::pair<const engine::Ref<engine::UIButton>*, const char*> buttons[] = {
        {&box_->ButtonYes, "Yes"},       {&box_->ButtonNo, "No"},     {&box_->ButtonOk, "Ok"},
        {&box_->ButtonAdvert, "Advert"}, {&box_->ButtonQuit, "Quit"}, {&box_->ButtonYesAd, "YesAd"}};
    for (const auto& [button, name] : buttons) {
        if (Shown(*button)) shown.push_back(name);
    }
    // Compared as strings, since comparing const char* would compare addresses and not text.
    std::vector<std::string> expected(c.buttons.begin(), c.buttons.end());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.end()), expected);
    // YES_NO_ADVERT has its own Yes button with its own pair of labels; the No label is shared.
    const bool yesAd = c.type == ZKMsgBoxType::YES_NO_ADVERT;
    EXPECT_EQ((yesAd ? box_->YesAdButton1 : box_->YesButton1)->Text(), c.yes);
    EXPECT_EQ((yesAd ? box_->YesAdButton2 : box_->YesButton2)->Text(), c.yes);
    EXPECT_EQ(box_->NoButton2->Text(), c.no);
    int icons = 0;
    for (auto* icon : {&box_->GemIcon, &box_->CoinIcon, &box_->RateIcon, &box_->LumesseIcon}) {
        if ((*icon)->ActiveSelf()) {
            ++icons;
            EXPECT_EQ((*icon)->Name(), c.icon_shown);
        }
    }
    EXPECT_EQ(icons, 1);
    ASSERT_TRUE(engine::Input::LoadScript("0 key press Escape\n"));
    Frames(2);
    EXPECT_EQ(answers, std::vector<ZKMsgBoxResponse>{c.back});
}

// The closing lambda makes each name part of a test name, so names must be unique and hold only
// letters, digits or underscores. The value 9 is a kind and an icon the box does not know, which
// gives the OK layout with LumesseIcon.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MsgBoxLayout,
    ::testing::Values(
        LayoutCase{"YesNo", ZKMsgBoxType::YES_NO, ZKIconType::COIN, {"Yes", "No"}, "YES", "NO", "CoinIcon", ZKMsgBoxResponse::NO},
        LayoutCase{"Ok", ZKMsgBoxType::OK, ZKIconType::NONE, {"Ok"}, "YES", "NO", "LumesseIcon", ZKMsgBoxResponse::OK},
        LayoutCase{"Advert", ZKMsgBoxType::ADVERT, ZKIconType::LUMESSES, {"Advert", "Quit"}, "YES", "NO", "LumesseIcon",
                   ZKMsgBoxResponse::OK},
        LayoutCase{"Rate", ZKMsgBoxType::RATE, ZKIconType::RATE, {"Yes", "No"}, "5 STARS", "1-4 STARS", "RateIcon",
                   ZKMsgBoxResponse::OK},
        LayoutCase{"YesNoAdvert", ZKMsgBoxType::YES_NO_ADVERT, ZKIconType::GEM, {"No", "YesAd"}, "YES", "NO", "GemIcon",
                   ZKMsgBoxResponse::NO},
        LayoutCase{"UnknownKindIsOk", static_cast<ZKMsgBoxType>(9), static_cast<ZKIconType>(9), {"Ok"}, "YES", "NO",
                   "LumesseIcon", ZKMsgBoxResponse::OK}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(ZKMsgBoxTest, TheButtonsAnswerThroughTheirClicks) {
    std::vector<ZKMsgBoxResponse> answers;
    auto record = [&](ZKMsgBoxResponse r) { answers.push_back(r); };
    for (ZKMsgBoxType type : {ZKMsgBoxType::YES_NO_ADVERT, ZKMsgBoxType::ADVERT, ZKMsgBoxType::YES_NO}) {
        ZKMsgBox::Show("t", "m", type, record, ZKIconType::NONE);
    }
    // One frame serves all three messages, as each click answers the current one and shows the
    // next before it returns. The clicks must therefore follow the queue: YES_NO_ADVERT, ADVERT,
    // YES_NO.
    Frames(1);
    box_->ButtonYesAd->Click();
    box_->ButtonQuit->Click();
    box_->ButtonNo->Click();
    EXPECT_EQ(answers, (std::vector{ZKMsgBoxResponse::YES, ZKMsgBoxResponse::OK, ZKMsgBoxResponse::NO}));
}

TEST_F(ZKMsgBoxTest, AnUnwiredBoxNeverAgreesForThePlayer) {
    // The wired box has to be gone, with a frame for the destruction to happen, before the bare
    // one takes the static Show calls.
    engine::Destroy(box_->gameObject());
    Frames(1);
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ZKMsgBox>();
    bare->PanelParent = engine::GameObject::Create("Panel");
    std::vector<ZKMsgBoxResponse> answers;
    for (ZKMsgBoxType type : {ZKMsgBoxType::YES_NO, ZKMsgBoxType::OK, ZKMsgBoxType::ADVERT, ZKMsgBoxType::RATE,
                              ZKMsgBoxType::YES_NO_ADVERT}) {
        ZKMsgBox::Show("t", "m", type, [&](ZKMsgBoxResponse r) { answers.push_back(r); }, ZKIconType::NONE);
    }
    // No frame has run since the messages were queued, so the answers were given during Show
    // itself. ADVERT and RATE yield NO here, while the back key on a wired box yields OK for both.
    EXPECT_EQ(answers, (std::vector{ZKMsgBoxResponse::NO, ZKMsgBoxResponse::OK, ZKMsgBoxResponse::NO,
                                    ZKMsgBoxResponse::NO, ZKMsgBoxResponse::NO}));
    EXPECT_TRUE(engine::Log::Contains("ZKMsgBox: ScaleParent is null"));
    EXPECT_EQ(bare->QueuedCount(), 0u);
}

TEST_F(ZKMsgBoxTest, TheExternalOkRequestTakesATitleAndAMessage) {
    // Text without a '#' shows nothing. With it, the first part becomes the title and the second
    // the message, and a third part is dropped.
    box_->ShowOkDialogFromExternalRequest("no separator");
    Frames(1);
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
    box_->ShowOkDialogFromExternalRequest("Sorry#The store is closed#ignored");
    Frames(1);
    ASSERT_TRUE(ZKMsgBox::IsShowingDialog());
    EXPECT_EQ(box_->CurrentMessage()->Title, "SORRY");
    EXPECT_EQ(box_->MainTextLabel->Text(), "The store is closed");
    EXPECT_EQ(box_->CurrentMessage()->MsgType, ZKMsgBoxType::OK);
}

TEST_F(ZKMsgBoxTest, ANativeYesNoAnswerIsYesOnlyForTheExactText) {
    std::vector<bool> answers;
    // The comparison is case-sensitive, so "TRUE" counts as a no.
    for (const char* text : {"true", "TRUE", "false"}) {
        auto* dialog = engine::GameObject::Create("Dialog")->AddComponent<ZKDialogBox>();
        dialog->m_YesNoFunction = [&](bool yes) { answers.push_back(yes); };
        dialog->YesNoCallback(text);
    }
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    // Nothing here destroys the dialogs: an answered dialog removes itself, and after one frame
    // none can be found.
    EXPECT_EQ(engine::World::Get().FindObjectOfType<ZKDialogBox>(), nullptr);
}

}  // namespace
