/*
 * Checks which input the GUI keeps for itself and when it lets go again. A probe behaviour samples
 * the capture flags in Update, ahead of the frame's GUI pass, so each sample reflects what was
 * drawn the frame before. The fixture's GUI body draws one window with a text field and one button
 * outside it until `drawing` is cleared, and the tests compare the samples with the flags read
 * after the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"

using namespace engine;

namespace {

using guitest::GuiTest;

// Reads input in Update, before the frame's GUI pass, as the game does.
class Probe : public Behaviour {
public:
    // The first two get one entry a frame; claimedBegins gets one for each touch that began, in
    // order, so four taps give four entries.
    std::vector<bool> wantsPointer, wantsText, claimedBegins;
    void Update() override {
        wantsPointer.push_back(Gui::WantsPointer());
        wantsText.push_back(Gui::WantTextInput());
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.phase == TouchPhase::Began) claimedBegins.push_back(Input::IsTouchClaimed(t.fingerId));
        }
    }
};

class GuiCaptureTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        probe = GameObject::Create("game")->AddComponent<Probe>();
        body->body = [this] {
            if (!drawing) return;
            Gui::BeginWindow(1, "Tools", window);
            Gui::SetNextControlName("name");
            Gui::TextField(text);
            field = Gui::LastScreenRect();
            Gui::EndWindow();
            Gui::Button(GuiRect{400, 900, 100, 40}, "Play");
        };
    }
    Probe* probe = nullptr;
    bool drawing = true;
    std::string text = "Park";
    // Screen rectangle of the text field, filled during the GUI pass, so a frame must run before
    // it can be tapped.
    GuiRect field;
};

TEST_F(GuiCaptureTest, ATouchThatBeginsOnAWindowOrAControlIsTheGuisAndOneBesideThemIsNot) {
    Frames(2);
    Tap({window.x + 200.0f, window.y + 200.0f});  // the window's empty space
    Tap({450, 920});                              // a button on the screen itself
    Tap({450, 800});                              // the bare screen
    // Just beside the window: x = 20 + 320 + 5 = 345.
    Tap({window.x + window.width + 5.0f, window.y + 10.0f});
    EXPECT_EQ(probe->claimedBegins, (std::vector<bool>{true, true, false, false}));
}

TEST_F(GuiCaptureTest, TheCaptureFlagsClearTheFrameAfterTheGuiStops) {
    // Scripts count y upwards, so the GUI point (220, 220) is held at y = 960 - 20 - 200 = 740.
    // The hold of 2 seconds outlasts the few frames run here, so the finger is still down when the
    // drawing stops.
    Play("0 hold " + std::to_string(window.x + 200.0f) + " " + std::to_string(960.0f - window.y - 200.0f) + " 2\n", 3);
    EXPECT_TRUE(probe->wantsPointer.back()) << "the pointer is on the window drawn last frame";
    drawing = false;
    Frames(1);
    EXPECT_TRUE(probe->wantsPointer.back()) << "the window was still on the screen the player touched";
    // This Update is the first to follow a GUI pass that drew nothing.
    Frames(1);
    EXPECT_FALSE(probe->wantsPointer.back());
    EXPECT_FALSE(Gui::WantsPointer());
    EXPECT_FALSE(Gui::WantsKeyboard());
}

TEST_F(GuiCaptureTest, AFocusedTextFieldWantsTheKeysUntilTheGuiStops) {
    Frames(2);
    EXPECT_FALSE(Gui::WantTextInput());
    Tap(field.Center());
    EXPECT_TRUE(Gui::WantTextInput());
    EXPECT_TRUE(probe->wantsText.back());
    drawing = false;
    // Two frames, because the first Update after the change still follows a pass that drew the
    // field.
    Frames(2);
    EXPECT_FALSE(probe->wantsText.back());
    EXPECT_FALSE(Gui::WantTextInput());
}

}  // namespace
