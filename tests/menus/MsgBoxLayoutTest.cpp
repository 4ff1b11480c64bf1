/*
 * Shows the shipped message box with long texts of several kinds and measures that everything
 * stays within its frame, in a tall and a wide window. SetUp fixes the window size and input
 * first, then lays out the root and places a copy of the box under it. Each message is shown,
 * given frames to pop in, measured in screen pixels and declined by a tap, which must bring
 * exactly one answer before the next message is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "menus/ZKMsgBox.h"
#include "runner/BotTap.h"
#include "support/EngineFixture.h"

namespace {

// The shipped message box under a root laid out as the game scene's, on a phone-shaped and a
// wide window: every text it shows stays inside the box, the box inside the screen, and its
// buttons answer a tap.
class MsgBoxLayoutTest : public testsupport::EngineTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        // The taps go through the input system, so it is started here and shut down in TearDown.
        engine::Input::Init();
        app::RegisterAllComponents();
        engine::GameObject* holder = engine::GameObject::Create("UI Root");
        holder->SetLayer(engine::UIRoot::kDefaultLayer);
        root = holder->AddComponent<engine::UIRoot>();
        root->SetManualHeight(1133);
        root->SetLayoutSize({640, 960});
        auto original = engine::Resources::LoadTemplate("Menus/MsgBox");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests never run
        // with a null box.
        ASSERT_NE(original, nullptr);
        engine::GameObject* copy = engine::Instantiate(original.get(), holder->transform());
        box = copy->GetComponent<ZKMsgBox>();
        ASSERT_NE(box, nullptr);
        Frames(1);
    }
    void TearDown() override {
        engine::Input::Shutdown();
        engine::Screen::Reset();
        EngineTest::TearDown();
    }

    // A widget's rectangle in screen pixels.
    engine::Rect OnScreen(const engine::UIWidget& widget) const {
        const engine::Rect local = widget.LocalRect();
        const glm::vec2 a = root->WorldToScreen(widget.transform()->TransformPoint({local.x, local.y, 0}));
        const glm::vec2 b = root->WorldToScreen(widget.transform()->TransformPoint({local.XMax(), local.YMax(), 0}));
        // The two opposite corners may swap order on the way to the screen, for example when the y
        // axis turns over. Taking the smaller value and the absolute difference keeps width and
        // height positive.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        // Half a pixel of tolerance, so rounding in the transforms doesn't count as leaving the
        // box.
        constexpr float slack = 0.5f;
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
               inner.YMax() <= outer.YMax() + slack;
    }
    void ExpectEverythingInsideTheBox() {
        engine::GameObject* scale = box->ScaleParent.Get();
        const auto* frame = scale->transform()->Find("Box")->gameObject()->GetComponent<engine::UISprite>();
        const engine::Rect boxRect = OnScreen(*frame);
        const engine::Rect screen{0, 0, static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)};
        EXPECT_TRUE(Inside(boxRect, screen));
        int texts = 0;
        for (engine::UIText* text : engine::World::Get().FindObjectsOfType<engine::UIText>()) {
            // Labels the current message leaves empty draw nothing, so they are neither measured
            // nor counted.
            if (text->Text().empty()) continue;
            ++texts;
            EXPECT_TRUE(Inside(OnScreen(*text), boxRect)) << "'" << text->Text() << "' leaves the box";
            // Keeps a text from passing merely by being shrunk: each line needs at least 12
            // pixels, so a text of two lines must be 24 pixels high.
            EXPECT_GE(OnScreen(*text).height / static_cast<float>(text->LineCount()), 12.0f) << text->Text();
        }
        EXPECT_GE(texts, 2);  // a title and a message at least
        for (engine::UISprite* sprite : engine::World::Get().FindObjectsOfType<engine::UISprite>()) {
            // Full-screen sprites are meant to reach past the box, and the frame is what the
            // others are measured against.
            if (sprite->FullScreen() || sprite == frame) continue;
            EXPECT_TRUE(Inside(OnScreen(*sprite), boxRect)) << sprite->gameObject()->Name() << " leaves the box";
        }
    }

    engine::UIRoot* root = nullptr;
    ZKMsgBox* box = nullptr;
};

TEST_P(MsgBoxLayoutTest, TheLongestTextsOfEachKindStayInsideTheBox) {
    struct Message {
        const char* title;
        const char* text;
        ZKMsgBoxType type;
        ZKIconType icon;
    };
    const Message messages[] = {
        {"Are You Sure? ", "Do you want to watch a video for a mystery card", ZKMsgBoxType::YES_NO_ADVERT, ZKIconType::NONE},
        {"Are you enjoying Vellora?", "5-STAR RATINGS HELP US PROVIDE FREE UPDATES", ZKMsgBoxType::RATE, ZKIconType::RATE},
        {"Are You Sure? ", "Do you want to use 4 gems to keep running from where you crashed", ZKMsgBoxType::YES_NO,
         ZKIconType::GEM},
        {"No internet", "Check your connection and try again", ZKMsgBoxType::OK, ZKIconType::LUMESSES},
        {"Free coins", "Watch a video for 1000 coins", ZKMsgBoxType::ADVERT, ZKIconType::COIN},
    };
    for (const Message& m : messages) {
        std::vector<ZKMsgBoxResponse> answers;
        // The callback writes to this pass's list by reference, so the box must be answered before
        // the pass ends and the list goes away.
        ZKMsgBox::Show(m.title, m.text, m.type, [&](ZKMsgBoxResponse r) { answers.push_back(r); }, m.icon);
        Frames(30);  // popped in
        SCOPED_TRACE(m.text);
        ExpectEverythingInsideTheBox();
        // Picks the button that declines for each kind: OK has only ButtonOk, ADVERT has
        // ButtonQuit, and the rest use ButtonNo. None of them may answer YES.
        const engine::UIButton* no = m.type == ZKMsgBoxType::OK ? box->ButtonOk.Get()
                                     : m.type == ZKMsgBoxType::ADVERT ? box->ButtonQuit.Get()
                                                                      : box->ButtonNo.Get();
        // Taps the button where it lies on screen instead of calling its handler, so a button that
        // can't be reached fails here.
        ASSERT_TRUE(BotTap::Tap(*no));
        Frames(3);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_NE(answers[0], ZKMsgBoxResponse::YES);
    }
    EXPECT_FALSE(ZKMsgBox::IsShowingDialog());
}

INSTANTIATE_TEST_SUITE_P(Windows, MsgBoxLayoutTest, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the sizes are joined by an "x", as in 540x960.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
