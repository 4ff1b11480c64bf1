/*
 * Clicks UI buttons that carry a sound component and listens for the sound that follows. The
 * fixture silences the music and gives the two click clips different tones, so the mix shows which
 * one was played. The tests follow the component's subscription to the button's click event: by
 * button type, as it is switched off and on, and after the button is gone.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "foundation/audio/ButtonSoundController.h"

namespace soundtest {
namespace {

using Type = ButtonSoundController::BUTTON_TYPE;

class ButtonSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        BuildScene();
        G::PauseMusic();
        clips->StandardUIClick = Tone(500.0f);
        clips->BackUIClick = Tone(700.0f);
    }
    using G = GameAudioController;

    // A button whose sound component gets its type before it is enabled, as a scene file does.
    engine::UIButton* Button(Type type) {
        engine::GameObject* object = engine::GameObject::Create("Button");
        object->SetActive(false);
        auto* button = object->AddComponent<engine::UIButton>();
        sound = object->AddComponent<ButtonSoundController>();
        sound->ButtonType = type;
        object->SetActive(true);
        return button;
    }
    // Returns whether the standard tone and the back tone were heard, in that order. Everything is
    // stopped before returning, so one click cannot leak into the next measurement.
    std::pair<bool, bool> ClickHeard(engine::UIButton* button) {
        button->Click();
        const auto mix = Hear(0.15f);
        manager->StopAll();
        return {Heard(mix, 500.0f), Heard(mix, 700.0f)};
    }
    ButtonSoundController* sound = nullptr;
};

TEST_F(ButtonSoundTest, StandardAndBackButtonsClickWithTheirOwnSound) {
    EXPECT_EQ(ClickHeard(Button(Type::STANDARD_BUTTON)), std::make_pair(true, false));
    EXPECT_EQ(ClickHeard(Button(Type::BACK_BUTTON)), std::make_pair(false, true));
}

TEST_F(ButtonSoundTest, AButtonOfTypeNoneNeverSubscribes) {
    engine::UIButton* button = Button(Type::NONE);
    EXPECT_FALSE(sound->Subscribed());
    EXPECT_EQ(button->Clicked().Count(), 0u);
    EXPECT_EQ(ClickHeard(button), std::make_pair(false, false));
}

TEST_F(ButtonSoundTest, OnlyAnEnabledControllerClicksAndOnlyOnce) {
    engine::UIButton* button = Button(Type::STANDARD_BUTTON);
    sound->SetEnabled(false);
    EXPECT_EQ(button->Clicked().Count(), 0u);
    EXPECT_EQ(ClickHeard(button), std::make_pair(false, false));
    sound->SetEnabled(true);
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    EXPECT_EQ(button->Clicked().Count(), 1u);
    button->Click();
    // A second subscription left over from switching off and on would start two sources for one
    // click.
    EXPECT_EQ(PlayingPoolSources(), 1);
}

TEST_F(ButtonSoundTest, AControllerOutlivingItsButtonIsHarmless) {
    engine::UIButton* button = Button(Type::STANDARD_BUTTON);
    engine::Destroy(button);
    // The frame lets the destruction take effect before the component is switched off and on
    // without its button.
    Frames(1);
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    EXPECT_FALSE(sound->Subscribed());
}

}  // namespace
}  // namespace soundtest
