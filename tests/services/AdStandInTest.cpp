#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "services/AdStandIn.h"
#include "services/PartnerAdSdk.h"

namespace servicetest {
namespace {

// Notes a slot's events as words.
struct EventLog {
    std::vector<std::string> words;
    void Watch(AdSlot& slot) {
        // The handler holds a pointer to this log, so the log must stay where it is for as long as
        // the slot can raise events.
        slot.Events.Add([this](AdEvent e, std::string text, double amount) {
            // Picked by the event's number, so the words must stay in the order of AdEvent; a new
            // event needs its word at the same place.
            static const char* names[] = {"loaded", "failed", "opening", "started", "rewarded", "closed", "left"};
            std::string word = names[static_cast<int>(e)];
            if (!text.empty()) word += ":" + text;
            // Only a reward carries its amount, cut to a whole number: the fixture's type and
            // amount give "rewarded:coins:3", while a failed load gives "failed:No fill".
            if (e == AdEvent::Rewarded) word += ":" + std::to_string(static_cast<int>(amount));
            words.push_back(word);
        });
    }
};

class AdStandInTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AdStandInSettings s;
        s.loadSeconds = 0.5;
        s.videoSeconds = 2.0;
        s.rewardType = "coins";
        s.rewardAmount = 3;
        AdStandIn::Configure(s);
        AdStandIn::Initialize("app");
    }
    // The frame loop's hook ticks the stand-in by the frame time.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
};

TEST_F(AdStandInTest, ALoadFillsFindsNothingOrFailsAsTold) {
    // One round for each way a load can end; the event is the single word expected in the log.
    struct {
        AdFill fill;
        bool loaded;
        const char* event;
    } cases[] = {{AdFill::Fill, true, "loaded"}, {AdFill::NoFill, false, "failed:No fill"}, {AdFill::Fail, false, "failed:Internal error"}};
    for (const auto& c : cases) {
        AdStandIn::OverrideFill(c.fill);
        auto slot = AdStandIn::NewSlot(AdKind::Interstitial, "unit");
        EventLog log;
        log.Watch(*slot);
        AdStandIn::Load(slot, {});
        EXPECT_EQ(slot->GetState(), AdSlot::State::Loading);
        // Half of the load time, so no event is due yet; the next half second brings it to 0.75
        // and past the end.
        Seconds(0.25);
        EXPECT_TRUE(log.words.empty()) << "a load takes its moment";
        Seconds(0.5);
        EXPECT_EQ(slot->IsLoaded(), c.loaded);
        EXPECT_EQ(log.words, std::vector<std::string>{c.event});
        EXPECT_EQ(AdStandIn::Show(slot), c.loaded) << "only a loaded advert shows";
        // Takes down the advert of the filled round. Left up, it would block a later show, since
        // one advert shows at a time.
        AdStandIn::Close();
    }
}

TEST_F(AdStandInTest, TheSettingsFileAndTheFlagSayHowLoadsEnd) {
    AdStandIn::ResetForTests();
    EXPECT_EQ(AdStandIn::Settings().fill, AdFill::Fill) << "the shipped settings fill";
    EXPECT_GT(AdStandIn::Settings().videoSeconds, 0.0);
    AdStandIn::OverrideFill(AdStandIn::ParseFill("empty"));
    EXPECT_EQ(AdStandIn::Settings().fill, AdFill::NoFill);
    EXPECT_EQ(AdStandIn::ParseFill("fail"), AdFill::Fail);
    // An unknown word gives no value instead of a default, so a caller can tell a mistyped setting
    // from a real one.
    EXPECT_EQ(AdStandIn::ParseFill("sometimes"), std::nullopt);
}

TEST_F(AdStandInTest, AnInterstitialStaysUpUntilClosedAndOnlyOneAdvertShowsAtATime) {
    AdStandIn::AttachView();
    auto first = AdStandIn::NewSlot(AdKind::Interstitial, "a");
    auto second = AdStandIn::NewSlot(AdKind::Interstitial, "b");
    EventLog log;
    log.Watch(*first);
    AdStandIn::Load(first, {});
    AdStandIn::Load(second, {});
    Seconds(1.0);
    // Drops "loaded", so the lists below hold the events of the show alone.
    log.words.clear();
    ASSERT_TRUE(AdStandIn::Show(first));
    EXPECT_EQ(log.words, std::vector<std::string>{"opening"});
    EXPECT_FALSE(AdStandIn::Show(second)) << "another advert is up";
    // A refused show does not use the advert up; the second can still be shown later.
    EXPECT_TRUE(second->IsLoaded());
    // Far beyond any video's length here, which shows that an interstitial has no countdown of its
    // own.
    Seconds(30.0);
    ASSERT_TRUE(AdStandIn::Showing().has_value());
    EXPECT_EQ(AdStandIn::Showing()->kind, AdKind::Interstitial);
    AdStandIn::Close();
    EXPECT_FALSE(AdStandIn::Showing().has_value());
    EXPECT_EQ(log.words, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_FALSE(first->IsLoaded()) << "a shown advert is used up";
    AdStandIn::DetachView();
}

TEST_F(AdStandInTest, WithoutAPanelAnInterstitialClosesAsItOpens) {
    auto slot = AdStandIn::NewSlot(AdKind::Interstitial, "a");
    EventLog log;
    log.Watch(*slot);
    AdStandIn::Load(slot, {});
    Seconds(1.0);
    ASSERT_TRUE(AdStandIn::Show(slot));
    // The close comes with the next frame and not inside Show, which has already returned true.
    Frames(1);
    EXPECT_FALSE(AdStandIn::Showing().has_value());
    EXPECT_EQ(log.words, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdStandInTest, AVideosCountdownEndsInTheRewardAndAnEarlyCloseEarnsNothing) {
    const auto& video = AdStandIn::RewardedSlot();
    EventLog log;
    log.Watch(*video);
    AdStandIn::Load(video, {});
    Seconds(1.0);
    ASSERT_TRUE(AdStandIn::Show(video));
    Seconds(1.0);
    ASSERT_TRUE(AdStandIn::Showing().has_value());
    // Two seconds less the one just run; the tolerance of 0.05 is three frames.
    EXPECT_NEAR(AdStandIn::Showing()->remainingSeconds, 1.0, 0.05);
    EXPECT_EQ(log.words, (std::vector<std::string>{"loaded", "opening", "started"}));
    // This makes 2.1 seconds in all, just past the video's end. The reward is raised before the
    // close, so a listener has it by the time it hears "closed".
    Seconds(1.1);
    EXPECT_EQ(log.words, (std::vector<std::string>{"loaded", "opening", "started", "rewarded:coins:3", "closed"}));

    log.words.clear();
    AdStandIn::Load(video, {});
    Seconds(1.0);
    ASSERT_TRUE(AdStandIn::Show(video));
    Seconds(0.5);
    AdStandIn::Close();
    // 1.5 seconds of the video were left, so a reward still pending would have come within these
    // three.
    Seconds(3.0);
    EXPECT_EQ(log.words, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
}

TEST_F(AdStandInTest, ALoadAskedForDuringAShowStartsOnceClosed) {
    const auto& video = AdStandIn::RewardedSlot();
    AdStandIn::Load(video, {});
    Seconds(1.0);
    ASSERT_TRUE(AdStandIn::Show(video));
    // The slot keeps its state while on screen; the request is remembered and begins at the close.
    AdStandIn::Load(video, {});
    EXPECT_EQ(video->GetState(), AdSlot::State::Showing);
    // The video closes at 2.0, so the new load has run for about 0.1 of its 0.5 seconds; another
    // 0.6 finishes it.
    Seconds(2.1);
    EXPECT_EQ(video->GetState(), AdSlot::State::Loading);
    Seconds(0.6);
    EXPECT_TRUE(video->IsLoaded());
}

TEST_F(AdStandInTest, TheSecondSdkSaysAVideoIsAvailableFromTheVideoThatShows) {
    EXPECT_FALSE(PartnerAdSdk::IsIncentivisedAvailable());
    const auto& video = AdStandIn::RewardedSlot();
    AdStandIn::Load(video, {});
    Seconds(1.0);
    EXPECT_TRUE(PartnerAdSdk::IsIncentivisedAvailable());
    AdStandIn::Show(video);
    EXPECT_FALSE(PartnerAdSdk::IsIncentivisedAvailable()) << "the video on screen is no longer available";
    AdStandIn::OverrideFill(AdFill::NoFill);
    AdStandIn::Load(video, {});
    // The video ends at 2.0 and the waiting load at 2.5, so both are over, and this time the load
    // found nothing.
    Seconds(3.0);
    EXPECT_FALSE(PartnerAdSdk::IsIncentivisedAvailable());
}

TEST_F(AdStandInTest, AReleasedSlotRaisesNothingThoughItsPanelStaysUp) {
    AdStandIn::AttachView();
    auto slot = AdStandIn::NewSlot(AdKind::Interstitial, "a");
    EventLog log;
    log.Watch(*slot);
    AdStandIn::Load(slot, {});
    Seconds(1.0);
    AdStandIn::Show(slot);
    AdStandIn::Release(slot);
    slot.reset();
    EXPECT_TRUE(AdStandIn::Showing().has_value());
    AdStandIn::Close();
    EXPECT_EQ(log.words, (std::vector<std::string>{"loaded", "opening"}));
    AdStandIn::DetachView();
}

}  // namespace
}  // namespace servicetest
