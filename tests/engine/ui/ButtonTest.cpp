/*
 * Sends scripted touches through the input system to buttons and toggles, and checks which events
 * come out, in what order and from which widget. The fixture builds buttons that append their
 * events to one shared log, so a single comparison covers order, count and source. Points are
 * written in UI units and turned into screen positions before they go to the touch script. Other
 * tests cover touch claiming, overlap, the pressed look and click bindings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

using namespace engine;

namespace {

// Records what the game would read from Input during its Update.
class SwipeReader : public Behaviour {
public:
    void Update() override {
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            // The flag latches: one unclaimed begin in any frame keeps it true, so it can be
            // checked after the whole swipe.
            if (t.phase == TouchPhase::Began) sawUnclaimedBegin = sawUnclaimedBegin || !Input::IsTouchClaimed(t.fingerId);
        }
    }
    bool sawUnclaimedBegin = false;
};

class ButtonTest : public uitest::UiTest {
protected:
    // Makes a 120 by 60 button centred on the given point, so it takes touches up to 60 units to
    // each side and 30 up or down. The sprite supplies the size and the depth that decides
    // overlaps. Each handler keeps its own copy of the name, because the parameter is gone by the
    // time an event fires.
    UIButton* MakeButton(const std::string& name, const glm::vec2& at, int depth = 0) {
        GameObject* o = Child(name);
        o->transform()->SetLocalPosition({at, 0});
        auto* sprite = o->AddComponent<UISprite>();
        sprite->SetSize({120, 60});
        sprite->SetDepth(depth);
        auto* button = o->AddComponent<UIButton>();
        button->Pressed().Add([this, name] { log.push_back(name + " pressed"); });
        button->Released().Add([this, name] { log.push_back(name + " released"); });
        button->Clicked().Add([this, name] { log.push_back(name + " clicked"); });
        return button;
    }
    std::vector<std::string> log;
};

TEST_F(ButtonTest, ATapOnTheButtonPressesReleasesAndClicksOnce) {
    MakeButton("play", {0, -200});
    Tap(Screen({30, -190}));
    EXPECT_EQ(log, (std::vector<std::string>{"play pressed", "play released", "play clicked"}));
}

TEST_F(ButtonTest, ATapBesideTheButtonDoesNothing) {
    MakeButton("play", {0, -200});
    // Both taps miss by 10 units: this one is 40 below the centre where the button reaches 30, the
    // next 70 to the side where it reaches 60.
    Tap(Screen({0, -240}));
    Tap(Screen({70, -200}));
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, HitsWorkOnAnyWindowSize) {
    Screen::SetSize(1080, 1920);
    MakeButton("play", {0, -200});
    // Near the corner, 55 of 60 units across and 25 of 30 up, so an error in scaling to the larger
    // window would miss the button.
    Tap(Screen({55, -175}));
    EXPECT_EQ(log.back(), "play clicked");
}

TEST_F(ButtonTest, SlidingOffBeforeLiftingIsNoClick) {
    MakeButton("play", {0, -200});
    Swipe(Screen({0, -200}), Screen({0, 100}), 0.2f);
    // Lifting elsewhere still sends the release, so a listener can pair it with the press. Only
    // the click is withheld.
    EXPECT_EQ(log, (std::vector<std::string>{"play pressed", "play released"}));
}

TEST_F(ButtonTest, ATouchOnAButtonIsClaimedBeforeTheGameSeesIt) {
    MakeButton("play", {0, -200});
    auto* reader = Child("runner")->AddComponent<SwipeReader>();
    Swipe(Screen({0, -200}), Screen({0, 100}), 0.2f);
    // The swipe starts on the button, so by the time Update reads the touch in its Began phase it
    // must already be claimed.
    EXPECT_FALSE(reader->sawUnclaimedBegin);
    // A touch elsewhere stays the game's.
    Swipe(Screen({0, 300}), Screen({0, 0}), 0.2f);
    EXPECT_TRUE(reader->sawUnclaimedBegin);
}

TEST_F(ButtonTest, TheHigherOfTwoOverlappingButtonsTakesTheTap) {
    MakeButton("under", {0, 0}, 1);
    MakeButton("over", {40, 0}, 5);
    // The point x = 30 lies in both buttons, which span -60 to 60 and -20 to 100, so depth 5
    // against 1 decides.
    Tap(Screen({30, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"over pressed", "over released", "over clicked"}));
}

TEST_F(ButtonTest, HeldButtonsShowThePressedLook) {
    UIButton* button = MakeButton("play", {0, 0});
    auto* sprite = button->GetComponent<UISprite>();
    std::ostringstream s;
    s << "0 hold " << Screen({0, 0}).x << " " << Screen({0, 0}).y << " 0.5\n";
    // Five frames into a hold of 0.5 s, or 30 frames, the finger is still down.
    Play(s.str(), 5);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(sprite->GetMaterial()->Color(), button->PressedTint());
    // The hold has 25 frames left, so this covers the lift and leaves 15 more for the tint to
    // return to white.
    Frames(40);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(sprite->GetMaterial()->Color(), glm::vec4(1.0f));
}

TEST_F(ButtonTest, NonInteractableHiddenOrDestroyedButtonsTakeNoTaps) {
    UIButton* a = MakeButton("a", {0, 0});
    UIButton* b = MakeButton("b", {0, 200});
    UIButton* c = MakeButton("c", {0, -200});
    // Three ways of being out of play, each on its own button. They stand 200 units apart, so no
    // tap can land on a neighbour.
    a->SetInteractable(false);
    b->gameObject()->SetActive(false);
    Destroy(c->gameObject());
    Frames(1);
    Tap(Screen({0, 0}));
    Tap(Screen({0, 200}));
    Tap(Screen({0, -200}));
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, AButtonHiddenWhileHeldReleasesWithoutAClick) {
    UIButton* button = MakeButton("play", {0, 0});
    std::ostringstream s;
    s << "0 hold " << Screen({0, 0}).x << " " << Screen({0, 0}).y << " 0.3\n";
    Play(s.str(), 5);
    // Hidden after 5 of the hold's 18 frames, with the finger still down. The release has to come
    // without a lift over the button, and the later lift must not turn into a click.
    button->gameObject()->SetActive(false);
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"play pressed", "play released"}));
}

TEST_F(ButtonTest, AClickGoesToTheComponentItIsWiredTo) {
    UIButton* button = MakeButton("play", {0, 0});
    // Two objects of one name: the click reaches the one it was wired to, not the first found.
    GameObject* decoy = Child("target");
    decoy->AddComponent<UIButton>();
    GameObject* target = Child("target", Child("screen")->transform());
    target->AddComponent<UIButton>();  // answers "Click"
    int decoyClicks = 0, targetClicks = 0;
    decoy->GetComponent<UIButton>()->Clicked().Add([&] { ++decoyClicks; });
    target->GetComponent<UIButton>()->Clicked().Add([&] { ++targetClicks; });
    // The binding takes the object itself, the method to call and the type of component that
    // answers it. The target's Click in turn raises its own Clicked event, which the counters
    // observe.
    button->AddClickBinding(target, "Click", "UIButton");
    Tap(Screen({0, 0}));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(decoyClicks, 0);
}

TEST_F(ButtonTest, TogglesFlipAndShowTheirCheckmark) {
    GameObject* o = Child("sound");
    o->AddComponent<UISprite>()->SetSize({60, 60});
    auto* toggle = o->AddComponent<UIToggle>();
    GameObject* mark = Child("mark", o->transform());
    toggle->checkmark.Reset(mark);
    std::vector<bool> changes;
    toggle->Changed().Add([&](bool on) { changes.push_back(on); });
    // The toggle starts off, and one frame is enough for it to hide the checkmark to match.
    Frames(1);
    EXPECT_FALSE(mark->ActiveSelf());
    Tap(Screen({0, 0}));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->ActiveSelf());
    Tap(Screen({10, 10}));
    EXPECT_FALSE(toggle->IsOn());
    // The handler receives the new state, so two taps give true and then false. The initial off
    // state is not reported as a change.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
