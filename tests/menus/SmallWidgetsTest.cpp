/*
 * Checks small interface helpers one at a time: screen scaling, flashing, automatic scrolling,
 * alpha fades, click forwarding, camera poses and text fitting. Timed widgets are advanced with
 * Frames(), at 60 frames to the second, so their durations are checked as frame counts. Each test
 * builds the objects it needs and sets a widget's fields before the first frame runs. The screen
 * size is shared state, which the fixture resets after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "menus/DrawingSettings.h"
#include "menus/TextFit.h"
#include "menus/UIRootResolutionManager.h"
#include "menus/widgets/AutoScroll.h"
#include "menus/widgets/ButtonEventHandler.h"
#include "menus/widgets/FlashSprite.h"
#include "menus/widgets/TweenSpriteAlpha.h"
#include "support/EngineFixture.h"
#include "world/CutsceneCameraTransform.h"

namespace {

class SmallWidgetsTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The size set by a test is static and would otherwise carry over into the next one.
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(SmallWidgetsTest, ScreenMultipliersCompareTheScreenWithTheLayout) {
    engine::Screen::SetSize(1080, 1920);
    DrawingSettings::DetectDimensions();
    // Against the 640 x 960 layout, 1080 / 640 = 1.6875 and 1920 / 960 = 2; the overall scale
    // takes the smaller, so the layout fits both ways.
    EXPECT_FLOAT_EQ(DrawingSettings::WidthMultiplier(), 1.6875f);
    EXPECT_FLOAT_EQ(DrawingSettings::HeightMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(DrawingSettings::ScaleMultiplier(), 1.6875f);
    engine::Screen::SetSize(1920, 1080);
    DrawingSettings::DetectDimensions();
    // On its side the screen gives 1920 / 640 = 3 and 1080 / 960 = 1.125, so now the height
    // decides. DetectDimensions() has to run again after a size change.
    EXPECT_FLOAT_EQ(DrawingSettings::ScaleMultiplier(), 1.125f);
}

TEST_F(SmallWidgetsTest, TheResolutionManagerFixesTheRootsHeightAndShowsIt) {
    engine::GameObject* holder = engine::GameObject::Create("UI Root");
    auto* root = holder->AddComponent<engine::UIRoot>();
    root->SetManualHeight(960);
    holder->AddComponent<UIRootResolutionManager>();
    // No frame has run: adding the component is enough to replace the 960 set above.
    EXPECT_EQ(root->ManualHeight(), 1133);
    EXPECT_TRUE(holder->ActiveSelf());
}

TEST_F(SmallWidgetsTest, FlashSpriteShowsOneObjectAtATimeInTurn) {
    auto* flash = engine::GameObject::Create("Flash")->AddComponent<FlashSprite>();
    std::vector<engine::GameObject*> frames;
    for (const char* name : {"a", "b", "c"}) {
        frames.push_back(engine::GameObject::Create(name));
        flash->ButtonsToFlashBetween.emplace_back(frames.back());
    }
    // Joins the names of all active objects, so two showing at once would give a longer string and
    // spoil the sequence.
    auto shown = [&] {
        std::string out;
        for (auto* f : frames) out += f->ActiveSelf() ? f->Name() : "";
        return out;
    };
    std::string seen;
    for (int frame = 0; frame < 150; ++frame) {  // 2.5 s
        Frames(1);
        // Records a name only when it differs from the last one recorded. Five turns in 2.5 s make
        // each about half a second long, and the fourth wraps round to a.
        if (seen.empty() || seen.back() != shown().back()) seen += shown();
    }
    EXPECT_EQ(seen, "abcab");
    // An empty list flashes nothing and never divides by its size.
    engine::GameObject::Create("Empty")->AddComponent<FlashSprite>();
    Frames(60);
}

TEST_F(SmallWidgetsTest, AutoScrollVisitsTheSectionStopsBackAndForth) {
    auto* area = engine::GameObject::Create("Area")->AddComponent<engine::UIScrollArea>();
    area->SetViewSize({100, 100});
    area->SetContentLength(500);
    auto* scroll = engine::GameObject::Create("Auto")->AddComponent<AutoScroll>();
    scroll->scrollView = area;
    scroll->NumberOfScrollSections = 4;
    scroll->TimeToScroll = 0.25f;
    scroll->TimeBetweenScrolls = 0.5f;
    std::vector<float> stops;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        // Samples fall at frames 55, 85 and so on up to 295, nine in all. Frame 25 is left out
        // because the first move has not begun by then.
        Frames(1);
        // A move starts every 30 frames and lasts 15: ten frames later the area rests at a stop.
        if (frame > 30 && frame % 30 == 25) stops.push_back(area->Value());
    }
    // Four sections put the stops 0.25 apart on a scale from 0 to 1; at either end the direction
    // turns round.
    const std::vector<float> expected{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f};
    // Fatal, because the loop below indexes both lists by the same counter.
    ASSERT_EQ(stops.size(), expected.size());
    for (std::size_t i = 0; i < stops.size(); ++i) EXPECT_NEAR(stops[i], expected[i], 1e-3f) << i;

    // No sections, or a move of no length: no division by zero.
    scroll->NumberOfScrollSections = 0;
    scroll->TimeToScroll = 0.0f;
    Frames(60);
    scroll->NumberOfScrollSections = 2;
    Frames(60);
    // These bounds also catch a bad division: a NaN compares false with everything, so both checks
    // would fail.
    EXPECT_GE(area->Value(), 0.0f);
    EXPECT_LE(area->Value(), 1.0f);
}

TEST_F(SmallWidgetsTest, SpriteAlphaTweenFadesAndAZeroDurationJumpsToTheEnd) {
    engine::GameObject* object = engine::GameObject::Create("Sprite");
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    TweenSpriteAlpha::Begin(object, 0.0f, 0.25f);
    // No frame has passed, so a zero duration takes effect inside Begin() itself, and only the
    // alpha changes.
    EXPECT_FLOAT_EQ(sprite->Color().a, 0.25f);
    EXPECT_FLOAT_EQ(sprite->Color().r, 0.2f);
    TweenSpriteAlpha* tween = TweenSpriteAlpha::Begin(object, 0.5f, 0.25f, 1.0f);
    // 15 frames are 0.25 s, half the duration. A straight fade from 0.25 to 1 would stand at
    // 0.625; the wide bounds leave room for easing.
    Frames(15);
    EXPECT_GT(sprite->Color().a, 0.4f);
    EXPECT_LT(sprite->Color().a, 0.9f);
    // 45 frames in total make 0.75 s, past the 0.5 s duration, so the tween must rest on its end
    // value.
    Frames(30);
    EXPECT_FLOAT_EQ(tween->alpha(), 1.0f);

    engine::GameObject* label = engine::GameObject::Create("Label");
    auto* text = label->AddComponent<engine::UIText>();
    // The same call also works on an object that carries a text and no sprite.
    TweenSpriteAlpha::Begin(label, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(text->Color().a, 0.0f);
}

TEST_F(SmallWidgetsTest, AButtonsClickReachesTheHandlersSubscribers) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<engine::UIButton>();
    auto* handler = object->AddComponent<ButtonEventHandler>();
    int clicks = 0;
    // The token is what Remove() takes below; the second click then finds no subscriber and the
    // count stays at 1.
    const auto token = handler->onTouchUpInside.Add([&](ButtonEventHandler* sender, const ButtonEventArgs* e) {
        EXPECT_EQ(sender, handler);
        EXPECT_EQ(e, nullptr);
        ++clicks;
    });
    button->Click();
    handler->onTouchUpInside.Remove(token);
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgetsTest, CameraPosesKeepTheirValues) {
    const CutsceneCameraTransform made;
    // Exact comparison is fine here, as the values are stored and not computed.
    EXPECT_EQ(made.CamPosition, glm::vec3(0.0f));
    EXPECT_EQ(made.CamRotation, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(made.CamFOV, 34.71f);
    EXPECT_EQ(CutsceneCameraTransform::KXR2_MAINMENU.CamPosition, glm::vec3(2.3f, 0.5f, -6.36f));
    EXPECT_FLOAT_EQ(CutsceneCameraTransform::KXR2_MAINMENU.CamRotation.y, 285.0f);
    EXPECT_FLOAT_EQ(CutsceneCameraTransform::KXR2_MAINMENU.CamFOV, 45.0f);
    EXPECT_FLOAT_EQ(CutsceneCameraTransform::KXR2_MISSIONS.CamRotation.z, -1.481f);
}

}  // namespace

namespace {

TEST_F(SmallWidgetsTest, LongTextsBreakBetweenWordsAndShrinkToTheirRoom) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::UIText>();
    label->SetFontName("Text-Regular");
    label->SetFontSize(30.0f);
    // Measured with the label's own font, so the break falls after "watch" whatever the glyph
    // widths; the extra unit absorbs rounding.
    const float width = label->EstimateBounds("Do you want to watch").x + 1.0f;
    EXPECT_EQ(TextFit::Wrap(*label, "Do you want to watch a video", width), "Do you want to watch\na video");
    // Lines the text already breaks stay; a word wider than the room keeps a line of its own.
    EXPECT_EQ(TextFit::Wrap(*label, "Do\nyou want", width), "Do\nyou want");
    EXPECT_EQ(TextFit::Wrap(*label, "a Supercalifragilisticexpialidocious b", 60.0f),
              "a\nSupercalifragilisticexpialidocious\nb");
    EXPECT_EQ(TextFit::Wrap(*label, "", width), "");

    TextFit::SetShrunk(*label, "Supercalifragilisticexpialidocious", 100.0f);
    EXPECT_LE(label->EstimateBounds(label->Text()).x, 100.5f);
    // The label is still shrunk from the call before, so this also shows that shrinking starts
    // afresh each time.
    TextFit::SetShrunk(*label, "OK", 100.0f);
    EXPECT_FLOAT_EQ(label->Scale(), 1.0f);  // never grown past its own size
    // At font size 30 the wrapped lines need more than 40 units of height, so wrapping alone is
    // not enough and the text must shrink too.
    TextFit::SetWrapped(*label, "one two three four five six seven", 120.0f, 40.0f);
    EXPECT_LE(label->EstimateBounds(label->Text()).y, 40.5f);
}

}  // namespace
