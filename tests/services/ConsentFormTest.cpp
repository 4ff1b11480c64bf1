/*
 * Checks the consent form against a local HTTP server, from the region lookup to the saved answer
 * that is passed to the adverts. The lookup fills two static flags, downloadedEEALocation for a
 * usable answer and isInEEAOrUnknown for what it said. From these, the player's answer and the
 * game state, the form decides as frames pass whether its panel shows. The flags belong to the
 * class and outlive a form, so a test going through several forms has to reset them between
 * rounds.
 */
#include <gtest/gtest.h>

#include "ServiceServer.h"
#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/Prefs.h"
#include "menus/NMenuManager.h"
#include "services/AdStandIn.h"
#include "services/ZKConsentForm.h"

namespace servicetest {
namespace {

class ConsentFormTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(server.Running());
        UseRegion(server.Url("/getconfig/pubvendors"));
        GameData::GameState = GameState::MainMenu;
        menus = engine::GameObject::Create("MenuManager")->AddComponent<NMenuManager>();
    }
    void UseRegion(const std::string& url) {
        // The address is pasted into the JSON as it is, so it must hold no quotes or backslashes.
        // The new keys replace the whole set, leaving only this one.
        PluginInterface::UseKeysForTests(R"({"Consent": {"RegionURL": ")" + url + R"("}})");
    }
    ZKConsentForm* NewForm() {
        engine::GameObject* holder = engine::GameObject::Create("ConsentForm");
        panel = engine::GameObject::Create("Panel", holder->transform());
        // Hidden before the form exists, so a panel seen later was shown by the form.
        panel->SetActive(false);
        ZKConsentForm* form = holder->AddComponent<ZKConsentForm>();
        form->Panel = panel;
        menus->m_ConsentForm = form;
        // The panel and the menu link are set before this frame, in which the form starts and can
        // already use them.
        Frames(1);
        return form;
    }
    // One lookup, started by hand, run to its end.
    void LookUp(ZKConsentForm* form) {
        form->StartRoutine(form->CheckIsInEEAOrUnknown());
        // Ends on success and failure alike, since the lookup stops being in flight either way;
        // callers read the flags to tell which.
        RunUntil([&] { return !form->LookupInFlight(); });
    }

    ServiceServer server;
    NMenuManager* menus = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(ConsentFormTest, EachAnswerOfTheRegionLookupIsReadOrRetried) {
    // An answer without the member counts as known and outside, and so does one with the member's
    // name in the wrong case. The text "true" is no truth value, so it is treated like a broken
    // answer: nothing is known and the lookup stays open for another try.
    struct {
        const char* name;
        const char* answer;
        Fault fault;
        bool refused;
        bool known;
        bool inRegion;
    } cases[] = {
        {"in region", R"({"is_request_in_eea_or_unknown": true, "other": 1})", Fault::Normal, false, true, true},
        {"outside", R"({"is_request_in_eea_or_unknown": false})", Fault::Normal, false, true, false},
        {"no member", R"({"vendors": []})", Fault::Normal, false, true, false},
        {"wrong case", R"({"is_request_in_eea_or_unknown": true})", Fault::WrongCase, false, true, false},
        {"not a truth value", R"({"is_request_in_eea_or_unknown": "true"})", Fault::Normal, false, false, false},
        {"not an object", R"([true])", Fault::Normal, false, false, false},
        {"not JSON", "", Fault::NotJson, false, false, false},
        {"empty", "", Fault::Empty, false, false, false},
        {"500", "", Fault::Status500, false, false, false},
        {"slow", "", Fault::Slow, false, false, false},
        {"refused", "", Fault::Normal, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the true flags of the first round would still stand in the rounds that
        // expect a failure.
        ZKConsentForm::ResetForTests();
        server.SetFault(c.fault);
        server.Answer("/getconfig/pubvendors", c.answer);
        // A refused connection cannot be had from a running server, so that round uses an address
        // where none is accepted.
        UseRegion(c.refused ? ServiceServer::RefusedUrl("/getconfig/pubvendors") : server.Url("/getconfig/pubvendors"));
        ZKConsentForm* form = NewForm();
        LookUp(form);
        EXPECT_EQ(ZKConsentForm::downloadedEEALocation, c.known);
        EXPECT_EQ(ZKConsentForm::isInEEAOrUnknown, c.inRegion);
        // The old form must go before the next round, or its own poll could send lookups in
        // between; the frame after it carries out the removal.
        engine::Destroy(form->gameObject());
        Frames(1);
    }
    server.SetFault(Fault::Normal);
    EXPECT_TRUE(engine::Log::Contains("isInEEAOrUnknown jsonValue: True"));
}

TEST_F(ConsentFormTest, AtMostOneLookupIsInFlight) {
    server.SetFault(Fault::Slow);
    ZKConsentForm* form = NewForm();
    form->StartRoutine(form->CheckIsInEEAOrUnknown());
    form->StartRoutine(form->CheckIsInEEAOrUnknown());
    // Waits until the first lookup has reached the server, and the slow answer keeps it open. The
    // second routine must then end without a request of its own.
    RunUntil([&] { return !server.Requests().empty(); });
    RunUntil([&] { return !form->LookupInFlight(); });
    EXPECT_EQ(server.Requests().size(), 1u);
    server.SetFault(Fault::Normal);
}

TEST_F(ConsentFormTest, InTheRegionTheFormShowsOutsideRunsUntilAnswered) {
    server.Answer("/getconfig/pubvendors", R"({"is_request_in_eea_or_unknown": true})");
    ZKConsentForm* form = NewForm();
    Frames(3);
    EXPECT_FALSE(panel->ActiveSelf()) << "hidden before the lookup";
    LookUp(form);
    Frames(1);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(ZKConsentForm::showing);

    // The form follows the game state: Playing hides an unanswered form, and leaving the run
    // brings it back without a new lookup.
    GameData::GameState = GameState::Playing;
    Frames(1);
    EXPECT_FALSE(panel->ActiveSelf()) << "a run hides it";
    EXPECT_FALSE(ZKConsentForm::showing);
    GameData::GameState = GameState::Death;
    Frames(1);
    EXPECT_TRUE(panel->ActiveSelf()) << "back after the run, still unanswered";

    form->NoOnClick();
    EXPECT_FALSE(ZKConsentForm::showing);
    Frames(2);
    EXPECT_FALSE(panel->ActiveSelf());
    // Two separate facts are kept, so that a no is not mistaken for a player who has not answered.
    EXPECT_TRUE(ZKConsentForm::hasPickedConsent());
    EXPECT_FALSE(ZKConsentForm::personalisedAdsAllowed());
    // The consent is an optional value, and an empty one is not equal to false, so this also
    // proves that the adverts were told.
    EXPECT_EQ(AdStandIn::PersonalisedAdsConsent(), false);
}

TEST_F(ConsentFormTest, OutsideTheRegionTheFormNeverShowsByItself) {
    server.Answer("/getconfig/pubvendors", R"({"is_request_in_eea_or_unknown": false})");
    ZKConsentForm* form = NewForm();
    LookUp(form);
    Frames(3);
    EXPECT_TRUE(ZKConsentForm::downloadedEEALocation);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(ZKConsentForm::showing);
}

TEST_F(ConsentFormTest, AYesIsSavedAndTheSavedAnswerGoesToTheAdvertsAtEveryStart) {
    ZKConsentForm* form = NewForm();
    EXPECT_FALSE(AdStandIn::PersonalisedAdsConsent().has_value()) << "nothing saved, nothing told";
    form->YesOnClick();
    EXPECT_EQ(engine::Prefs::GetInt("hasPickedConsent"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("personalisedAdsAllowed"), 1);
    EXPECT_EQ(AdStandIn::PersonalisedAdsConsent(), true);

    // Clears what the adverts were told but not the saved answer, so only the new form's start can
    // bring the yes back.
    AdStandIn::ResetForTests();
    engine::Destroy(form->gameObject());
    Frames(1);
    NewForm();
    EXPECT_EQ(AdStandIn::PersonalisedAdsConsent(), true) << "the next launch starts with the saved answer";
    EXPECT_FALSE(ZKConsentForm::isGermany());
}

TEST_F(ConsentFormTest, WithoutAnHttpsAddressNoLookupIsMade) {
    // Plain http to another machine is turned down before a request is made; the lookup still
    // ends, so LookUp does not hang.
    UseRegion("http://consent.example/getconfig/pubvendors");
    ZKConsentForm* form = NewForm();
    LookUp(form);
    EXPECT_FALSE(ZKConsentForm::downloadedEEALocation);
    EXPECT_EQ(engine::Http::Running(), 0);
    EXPECT_TRUE(engine::Log::Contains("ServiceAddress: the address at Consent/RegionURL is not https"));
}

}  // namespace
}  // namespace servicetest

namespace servicetest {
namespace {

// The poll runs at its period while the device is online, and never overlaps its lookups.
TEST_F(ConsentFormTest, ThePollLooksUpEveryFiveSecondsWhileOnlineUntilOneSucceeds) {
    // Forced before the form is made, so that its poll finds the device offline from the
    // beginning.
    engine::Reachability::Force(engine::NetworkReachability::NotReachable);
    server.SetFault(Fault::Status500);
    NewForm();
    // Eleven seconds, enough for two polls of five.
    Frames(60 * 11);
    EXPECT_TRUE(server.Requests().empty()) << "offline: no lookup";
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    for (int poll = 0; poll < 3; ++poll) {
        Frames(60 * 5);
        RunUntil([&] { return engine::Http::Running() == 0; });
    }
    const std::size_t tries = server.Requests().size();
    // Three rounds of five seconds give about three lookups. One more or less is allowed, as the
    // poll's period need not line up with the loop's.
    EXPECT_GE(tries, 2u);
    EXPECT_LE(tries, 4u);
    server.SetFault(Fault::Normal);
    server.Answer("/getconfig/pubvendors", R"({"is_request_in_eea_or_unknown": false})");
    RunUntil([&] { return ZKConsentForm::downloadedEEALocation; });
    const std::size_t done = server.Requests().size();
    // Twelve seconds would hold two more polls, so an unchanged count shows that polling has
    // stopped.
    Frames(60 * 12);
    EXPECT_EQ(server.Requests().size(), done) << "the poll ends with the first good answer";
    // The forced state is shared by the whole program and would carry over into later tests.
    engine::Reachability::Reset();
}

}  // namespace
}  // namespace servicetest
