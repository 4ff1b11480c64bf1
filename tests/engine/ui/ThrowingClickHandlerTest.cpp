/*
 * Checks that an exception thrown while a tap is being handled stays inside the engine: it is
 * logged, and later taps and frame updates go on. Two buttons throw in different places, one in
 * its own OnClick override and one in a Clicked() subscriber, while a separate behaviour counts
 * frames. The test taps them in turn, then compares the counters with the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

// A game button whose own click step throws, as a broken screen would.
class BrokenButton : public UIButton {
public:
    int clicks = 0;
    void OnClick() override {
        ++clicks;
        throw std::runtime_error("screen missing");
    }
};

class Ticker : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class ThrowingClickHandlerTest : public uitest::UiTest {
protected:
    template <class Button>
    Button* MakeButton(const std::string& name, const glm::vec2& at) {
        GameObject* o = Child(name);
        o->transform()->SetLocalPosition({at, 0});
        o->AddComponent<UISprite>()->SetSize({120, 60});
        return o->AddComponent<Button>();
    }
    static std::size_t ExceptionLines() {
        std::size_t n = 0;
        for (const LogEntry& e : Log::Recent()) n += e.level == LogLevel::Exception;
        return n;
    }
};

TEST_F(ThrowingClickHandlerTest, AThrowingClickHandlerIsLoggedOnceAndTheNextTapAndFrameStillRun) {
    auto* broken = MakeButton<BrokenButton>("shop", {0, -200});
    auto* plain = MakeButton<UIButton>("play", {0, 200});
    auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    int subscriberCalls = 0;
    plain->Clicked().Add([&subscriberCalls] {
        ++subscriberCalls;
        throw std::runtime_error("run would not start");
    });
    Tap(Screen({0, -200}));
    Tap(Screen({0, 200}));
    Tap(Screen({0, -200}));
    Tap(Screen({0, 200}));
    EXPECT_EQ(broken->clicks, 2);
    EXPECT_EQ(subscriberCalls, 2);
    // Four throws leave two Exception entries: the second throw from the same place is expected to
    // add none.
    EXPECT_EQ(ExceptionLines(), 2u);
    EXPECT_TRUE(Log::Contains("touch handler of 'shop' ((anonymous namespace)::BrokenButton) threw std::runtime_error: screen missing"));
    EXPECT_TRUE(Log::Contains("event subscriber ("));
    // A Tap runs three frames, so four taps give 4 * 3 = 12 updates; a frame cut short by a throw
    // would lower the count.
    EXPECT_EQ(ticker->updates, 12);
}

}  // namespace
