/*
 * Runs the editor's store client against a level store served locally, and checks what each
 * request leaves in the store and which events it raises. SetUp turns the client's events into
 * text lines in `events`, so a test can compare a whole exchange at once. The usual path is to
 * make requests, wait with Settle for the answers, and then read the store directly through
 * LoadAll. Failures are staged by changing the address and token variables, or by a fake server
 * with fixed answers.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelStoreFixture.h"
#include "editor/REDataStore.h"
#include "engine/core/World.h"
#include "services/ServiceServer.h"

namespace editortest {
namespace {

// Every event of the store, one line each, in the order raised.
class REDataStoreTest : public LevelStoreTest {
protected:
    // The handlers are added after the base SetUp, because that resets the client.
    void SetUp() override {
        LevelStoreTest::SetUp();
        REDataStore& client = REDataStore::Instance();
        client.OnTileLoad.Add([this](const std::string& name, const std::string& data) { events.push_back("tile " + name + " " + data); });
        client.OnSegmentLoad.Add(
            [this](const std::string& name, const std::string& data) { events.push_back("segment " + name + " " + data); });
        client.OnDeleteResponse.Add([this](const std::string& name, bool isTile) {
            events.push_back(std::string("deleted ") + name + (isTile ? " tile" : " segment"));
        });
        client.OnRenameSuccess.Add([this](const std::string& src, const std::string& dest, bool isTile) {
            events.push_back("renamed " + src + " " + dest + (isTile ? " tile" : " segment"));
        });
        client.OnAddSuccess.Add([this](const std::string& name, const std::string& data, bool isTile) {
            events.push_back("added " + name + " " + data + (isTile ? " tile" : " segment"));
        });
    }

    std::vector<std::string> events;
};

TEST_F(REDataStoreTest, UploadsGoWithTheirKindAndEachSuccessIsPassedOn) {
    REDataStore& client = REDataStore::Instance();
    client.Add("Road", R"({"Name":"Road"})", true);
    client.Add("Intro", R"({"Name":"Intro"})", false);
    client.Add("Hill", R"({"Name":"Hill"})", true);
    // The counter rises within Add, before any answer is in. Three different records make three
    // uploads at the same time.
    EXPECT_EQ(REDataStore::RequestsInProgress, 3);
    ASSERT_TRUE(Settle());

    const auto records = store->LoadAll();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ(std::count_if(records->begin(), records->end(), [](const auto& r) { return r.isTile; }), 2);
    for (const auto& record : *records) EXPECT_EQ(record.isTile, record.name != "Intro") << record.name;
    // Uploads under way together may be answered in any order, so the lines are sorted before they
    // are compared.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{R"(added Hill {"Name":"Hill"} tile)", R"(added Intro {"Name":"Intro"} segment)",
                                                R"(added Road {"Name":"Road"} tile)"}));
    EXPECT_TRUE(engine::Log::Contains("Successfully updated segment: Intro"));
}

TEST_F(REDataStoreTest, ANewerTextWaitsForTheUploadOnItsWaySoTheStoreEndsWithIt) {
    REDataStore& client = REDataStore::Instance();
    client.Add("Road", "{\"v\":1}", true);
    client.Add("Road", "{\"v\":2}", true);
    client.Add("Road", "{\"v\":3}", true);
    client.Add("Road", "{\"v\":9}", false);  // the segment of that name is a record of its own
    // Four calls leave two entries. The tile's first text is on its way, its second waits and is
    // replaced by the third, and the segment has an upload of its own. The text 2 is therefore
    // never sent, as the events below show.
    ASSERT_EQ(client.PendingUploads().size(), 2u);
    EXPECT_EQ(client.PendingUploads()[0].data, "{\"v\":3}");
    EXPECT_TRUE(client.PendingUploads()[0].newerWaits);
    EXPECT_EQ(REDataStore::RequestsInProgress, 2) << "one upload per record on its way";
    ASSERT_TRUE(Settle());

    const auto records = store->LoadAll();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    const auto tile = std::find_if(records->begin(), records->end(), [](const auto& r) { return r.isTile; });
    ASSERT_NE(tile, records->end());
    EXPECT_EQ(tile->data, "{\"v\":3}");
    // The segment's answer may come before, between or after the tile's two, so its line is taken
    // out. The tile's own two have a fixed order, since the second upload waits for the first.
    std::erase_if(events, [](const std::string& e) { return e.find("segment") != std::string::npos; });
    EXPECT_EQ(events, (std::vector<std::string>{"added Road {\"v\":1} tile", "added Road {\"v\":3} tile"}));
}

TEST_F(REDataStoreTest, DeletesAndRenamesRaiseTheirEventOnlyWhenTheStoreDidThem) {
    ASSERT_EQ(store->Add("Road", "{}", true), levelstore::Result::success);
    ASSERT_EQ(store->Add("Hill", "{}", true), levelstore::Result::success);
    ASSERT_EQ(store->Add("Intro", "{}", false), levelstore::Result::success);
    REDataStore& client = REDataStore::Instance();
    // None of these four changes the store, so they can run together and the order of their
    // answers does not matter.
    client.Rename("Road", "Hill", true);      // name_in_use
    client.Rename("Nothing", "Else", true);   // not_found
    client.Delete("Nothing", false);          // not_found
    client.Delete("Hill", false);             // a tile's name, asked as a segment: not_found
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(events.empty());

    client.Rename("Road", "Street", true);
    // Waiting here before the delete is sent fixes the order of the two events compared below.
    ASSERT_TRUE(Settle());
    client.Delete("Intro", false);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events, (std::vector<std::string>{"renamed Road Street tile", "deleted Intro segment"}));
    const auto records = store->LoadAll();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    // A rename keeps the record's place: "Road" was added first, and "Street" still comes first.
    EXPECT_EQ((*records)[0].name, "Street");
}

TEST_F(REDataStoreTest, AFullDownloadRaisesOneEventPerRecordTilesFirstInTheStoresOrder) {
    // The names are added out of alphabetical order, here and for the segments, so that the
    // store's order cannot be mistaken for a sorted one. The segments' events still come after the
    // tiles'.
    for (const char* name : {"Zebra", "Alpha", "Middle"}) ASSERT_EQ(store->Add(name, std::string("{\"Name\":\"") + name + "\"}", true), levelstore::Result::success);
    ASSERT_EQ(store->Add("Second", "{}", false), levelstore::Result::success);
    ASSERT_EQ(store->Add("First", "{}", false), levelstore::Result::success);
    REDataStore::Instance().Load();
    EXPECT_TRUE(REDataStore::IsDownloadingNewData);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events, (std::vector<std::string>{R"(tile Zebra {"Name":"Zebra"})", R"(tile Alpha {"Name":"Alpha"})",
                                                R"(tile Middle {"Name":"Middle"})", "segment Second {}", "segment First {}"}));
    EXPECT_TRUE(engine::Log::Contains("_Async_Load"));
}

// Answers a store of ours would never give, from a stand-in server.
TEST_F(REDataStoreTest, DownloadedRecordsAreTakenOnlyWithUsableNamesAndTexts) {
    servicetest::ServiceServer fake;
    ASSERT_TRUE(fake.Running());
    setenv(LevelStoreAccess::AddressVariable, fake.Url("/vkp/api").c_str(), 1);
    // One byte over the limit, the smallest text that is too long.
    const std::string big(REDataStore::MaxRecordBytes + 1, ' ');
    // Of the eight entries under "s", two are taken. The others have a name with a quote, an empty
    // name, a name with a line break, a number or an object in place of text, and the oversized
    // text. "Last" follows them all, which shows that a bad record is skipped alone and does not
    // end the list.
    fake.Answer("/vkp/api", R"({"fR":{"m":"success","t":{},"s":{"Good":"{}","Bad\"Name":"{}","":"{}","Line\nBreak":"{}",)"
                            R"("Number":5,"Object":{"Name":"Object"},"Big":")" + big + R"(","Last":"{}"}}})");
    REDataStore::Instance().Load();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events, (std::vector<std::string>{"segment Good {}", "segment Last {}"}));
    EXPECT_TRUE(engine::Log::Contains("REDataStore: a downloaded segment is skipped"));

    // A list that is no object, and an answer that is not success, hand out nothing.
    events.clear();
    // The first answer has an array and a string where objects belong. The third differs from a
    // good one by its capital S alone, so the result word has to match exactly.
    for (const char* answer : {R"({"fR":{"m":"success","t":["{}"],"s":"x"}})", R"({"fR":{"m":"failed","t":{"A":"{}"}}})",
                               R"({"fR":{"m":"Success","t":{"A":"{}"}}})"}) {
        fake.Answer("/vkp/api", answer);
        REDataStore::Instance().Load();
        ASSERT_TRUE(Settle());
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(REDataStoreTest, ATransportErrorClearsTheBusyFlagsAndRaisesNothing) {
    struct Case {
        const char* what;
        std::string address;
        const char* token;
    };
    const Case cases[] = {
        {"nothing listens", servicetest::ServiceServer::RefusedUrl("/vkp/api"), kStoreToken},
        {"the wrong token", server->Address(), "Wrong9-_ZYXWVUTSRQPONMLKJIHGFEDC"},
        {"no store there", server->Address() + "/deeper", kStoreToken},
    };
    // This record gives the delete and the rename something to act on: if either got through, the
    // store's content or the events would show it.
    ASSERT_EQ(store->Add("Road", "{}", true), levelstore::Result::success);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The client takes up the new address and token without a reset, so each case needs no
        // more than the two variables.
        setenv(LevelStoreAccess::AddressVariable, c.address.c_str(), 1);
        setenv(LevelStoreAccess::TokenVariable, c.token, 1);
        REDataStore& client = REDataStore::Instance();
        client.Load();
        client.Add("Hill", "{}", true);
        client.Delete("Road", true);
        client.Rename("Road", "Street", true);
        EXPECT_TRUE(REDataStore::IsDownloadingNewData);
        // The download counts as a request too: one load, one add, one delete and one rename make
        // 4.
        EXPECT_EQ(REDataStore::RequestsInProgress, 4);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(REDataStore::RequestsInProgress, 0);
        EXPECT_FALSE(REDataStore::IsDownloadingNewData);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(engine::Log::Contains("[Network]ZKPHPRequest.PerformRequest Error: HTTP 403"));
    const auto records = store->LoadAll();
    ASSERT_TRUE(records);
    // One record means that "Road" was not deleted and "Hill" was not added in any of the three
    // cases.
    EXPECT_EQ(records->size(), 1u);
}

TEST_F(REDataStoreTest, WithoutAUsableStoreNothingIsSentAndTheFlagsStayClear) {
    // The address stays set; a missing token alone is enough to hold requests back before they are
    // counted.
    unsetenv(LevelStoreAccess::TokenVariable);
    REDataStore& client = REDataStore::Instance();
    client.Load();
    client.Add("Road", "{}", true);
    EXPECT_FALSE(REDataStore::IsDownloadingNewData);
    EXPECT_EQ(REDataStore::RequestsInProgress, 0);
    // The refused upload is dropped and not kept for later, so an empty list here does not mean
    // that the record was stored.
    EXPECT_TRUE(client.PendingUploads().empty()) << "a later save hands the record over again";
    EXPECT_TRUE(engine::Log::Contains("REDataStore: level/loadAll not sent: no access token is set"));
    const auto records = store->LoadAll();
    ASSERT_TRUE(records);
    EXPECT_TRUE(records->empty());
}

TEST_F(REDataStoreTest, NoLogLineHoldsTheTokenTheQueryItGoesInOrARecordsText) {
    REDataStore& client = REDataStore::Instance();
    client.Add("Road", R"({"Name":"Road"})", true);
    ASSERT_TRUE(Settle());
    client.Rename("Road", "Street", true);
    ASSERT_TRUE(Settle());
    client.Load();
    ASSERT_TRUE(Settle());
    client.Delete("Street", true);
    // The record can be deleted once, so one of these two raises an event and the other is
    // answered as not found, which puts a refusal into the log as well.
    client.Delete("Street", true);
    ASSERT_TRUE(Settle());
    // Failures too: nobody there, and a token the store does not know.
    setenv(LevelStoreAccess::AddressVariable, servicetest::ServiceServer::RefusedUrl("/vkp/api").c_str(), 1);
    client.Load();
    ASSERT_TRUE(Settle());
    const std::string other = "Other9-_ZYXWVUTSRQPONMLKJIHGFEDC";
    setenv(LevelStoreAccess::AddressVariable, server->Address().c_str(), 1);
    setenv(LevelStoreAccess::TokenVariable, other.c_str(), 1);
    client.Add("Road", R"({"Name":"Road"})", true);
    ASSERT_TRUE(Settle());

    // Four events stand for the add, the rename, the download of one tile and one delete; the
    // failures add none. Without this count the searches below could pass on a log of requests
    // that never ran.
    ASSERT_EQ(events.size(), 4u) << "the requests were made: " << testing::PrintToString(events);
    // The text is gathered after the last request, so it covers successes, refusals and transport
    // failures together.
    const std::string log = AllLogText();
    EXPECT_EQ(log.find(kStoreToken), std::string::npos) << log;
    EXPECT_EQ(log.find(other), std::string::npos) << log;
    EXPECT_EQ(log.find("token="), std::string::npos) << log;
    // The engine names the endpoint of a failed request, never its query.
    EXPECT_NE(log.find("POST " + server->Address() + " failed: HTTP 403"), std::string::npos) << log;
    EXPECT_EQ(log.find(server->Address() + "?"), std::string::npos) << log;
    EXPECT_EQ(log.find(R"({"Name":"Road"})"), std::string::npos) << "a record's text is a request body";
}

TEST_F(REDataStoreTest, TheRunnerIsMadeOnceAndOutlivesASceneChange) {
    REDataStore& client = REDataStore::Instance();
    client.Add("Road", "{}", true);
    // The runner is looked up after the first Add, since that request brings it into being.
    REDataStore::AsyncRunner* runner = REDataStore::AsyncRunner::Runner.Get();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject()->Name(), "AsyncRunner");
    // The scene goes while the upload of "Road" is still unanswered, so a runner that belonged to
    // the scene would take that request with it.
    engine::World::Get().UnloadScene(engine::World::Get().ActiveSceneId());
    client.Add("Hill", "{}", true);
    EXPECT_EQ(REDataStore::AsyncRunner::Runner.Get(), runner);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events.size(), 2u) << "requests in flight go on across the change";
    // The first and the last match are at the same place, so the line was not logged a second
    // time.
    EXPECT_EQ(AllLogText().find("MAKE RUNNER"), AllLogText().rfind("MAKE RUNNER"));
}

}  // namespace
}  // namespace editortest
