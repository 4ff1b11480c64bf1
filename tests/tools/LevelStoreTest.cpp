/*
 * Tests the level store from the outside: each test talks over HTTP to a server on the local
 * machine, which keeps its records in a file in a temporary folder. Requests are form posts to one
 * path, with the token in the query and the function in the field "_f". A reply wraps its result
 * in "fR", where "m" is the result word; loadAll adds the records as two maps, "t" and "s".
 * Restart closes the server and store and opens the same file again.
 */
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LevelStore.h"
#include "LevelStoreServer.h"
#include "support/TempFolder.h"

namespace {

using levelstore::LevelStore;
using levelstore::LevelStoreServer;
using Json = nlohmann::ordered_json;

// 32 characters, none of which needs escaping in a query, so Post can append it as it stands.
constexpr const char* kToken = "Zz09-_abcdefghijklmnopqrstuvwxyz";

// The store on a port of its own, over a file in a folder of the test's own.
class LevelStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    void Open() {
        // The server works on the store by reference, so it has to go before the store is
        // replaced.
        server_.reset();
        store_ = std::make_unique<LevelStore>((folder_.Path() / "levels.db").string());
        server_ = std::make_unique<LevelStoreServer>(*store_, kToken);
        ASSERT_TRUE(server_->Start(0));
    }
    void Restart() {
        server_.reset();
        // Closes the old store before Open makes the next one. Assigning over it would build the
        // new store first, and two would hold the same file for a moment.
        store_.reset();
        Open();
    }

    // Posts the fields as the editor does, the token in the query; the status and the reply.
    std::pair<int, Json> Post(const httplib::Params& fields, const std::string& token = kToken) {
        httplib::Client client("127.0.0.1", server_->Port());
        const std::string path = std::string(LevelStoreServer::Path) + (token.empty() ? "" : "?token=" + token);
        const auto reply = client.Post(path, fields);
        // Status 0 means that no reply came at all. A body that is not JSON doesn't throw below,
        // as exceptions are off; it gives a value that is no object, which Word reports by its
        // status.
        if (!reply) return {0, Json()};
        return {reply->status, Json::parse(reply->body, nullptr, false)};
    }
    // The result word, or the status of a reply without one.
    std::string Word(const httplib::Params& fields) {
        const auto [status, reply] = Post(fields);
        if (!reply.is_object() || !reply.contains("fR")) return "status " + std::to_string(status);
        return reply["fR"].value("m", "");
    }
    // Kind "1" files the record under "t" in the loadAll reply and kind "0" under "s". A name has
    // to be unique only within its kind.
    std::string Add(const std::string& name, const std::string& data, const char* kind) {
        return Word({{"_f", "level/add"}, {"n", name}, {"d", data}, {"t", kind}});
    }
    Json LoadAll() { return Post({{"_f", "level/loadAll"}}).second["fR"]; }

    // Declared first so that it is destroyed last: the server and then the store are gone before
    // the folder is removed.
    testsupport::TempFolder folder_{"vellora-levelstore"};
    std::unique_ptr<LevelStore> store_;
    std::unique_ptr<LevelStoreServer> server_;
};

TEST_F(LevelStoreTest, EachCallIsAnsweredWithTheWordTheEditorReads) {
    ASSERT_EQ(Add("Road", R"({"Name":"Road"})", "1"), "success");
    ASSERT_EQ(Add("Hill", R"({"Name":"Hill"})", "1"), "success");
    ASSERT_EQ(Add("Intro", R"({"Name":"Intro"})", "0"), "success");
    struct Case {
        const char* what;
        httplib::Params fields;
        const char* word;
    };
    // The cases run in order on one store, so each sees what the earlier ones changed, and moving
    // one can change the results after it. Road and Hill start as tiles and Intro as a segment;
    // the first case adds a segment Road, Hill becomes Valley and the tile Road is deleted. That
    // leaves Valley under "t", and Intro and Road under "s". The text that is too long exceeds the
    // limit by the eight characters around its filler.
    const Case cases[] = {
        {"a record the same name as a tile, of the other kind", {{"_f", "level/add"}, {"n", "Road"}, {"d", "{}"}, {"t", "0"}}, "success"},
        {"no kind", {{"_f", "level/add"}, {"n", "A"}, {"d", "{}"}}, "bad_input"},
        {"a kind that is neither", {{"_f", "level/delete"}, {"n", "Road"}, {"t", "2"}}, "bad_input"},
        {"no name", {{"_f", "level/add"}, {"d", "{}"}, {"t", "1"}}, "bad_input"},
        {"a name with a quote", {{"_f", "level/add"}, {"n", "Ro\"ad"}, {"d", "{}"}, {"t", "1"}}, "bad_input"},
        {"a name with a line break", {{"_f", "level/add"}, {"n", "Ro\nad"}, {"d", "{}"}, {"t", "1"}}, "bad_input"},
        {"a name that is not UTF-8", {{"_f", "level/add"}, {"n", "Ro\xff"}, {"d", "{}"}, {"t", "1"}}, "bad_input"},
        {"a text that is no JSON", {{"_f", "level/add"}, {"n", "A"}, {"d", "{Name"}, {"t", "1"}}, "bad_input"},
        {"a text that is no object", {{"_f", "level/add"}, {"n", "A"}, {"d", "[1]"}, {"t", "1"}}, "bad_input"},
        {"a long record (far longer than a form the library would read)",
         {{"_f", "level/add"}, {"n", "Long"}, {"d", "{\"a\":\"" + std::string(300000, ',') + "\"}"}, {"t", "1"}},
         "success"},
        {"its delete", {{"_f", "level/delete"}, {"n", "Long"}, {"t", "1"}}, "success"},
        {"a text longer than a record may be",
         {{"_f", "level/add"}, {"n", "A"}, {"d", "{\"a\":\"" + std::string(LevelStoreServer::MaxRecordBytes, 'x') + "\"}"}, {"t", "1"}},
         "bad_input"},
        {"a name given twice", {{"_f", "level/delete"}, {"n", "Road"}, {"n", "Hill"}, {"t", "1"}}, "bad_input"},
        {"no function", {{"n", "Road"}, {"t", "1"}}, "bad_input"},
        {"a function the store lacks", {{"_f", "level/drop"}, {"n", "Road"}, {"t", "1"}}, "bad_input"},
        {"delete of a missing record", {{"_f", "level/delete"}, {"n", "Nothing"}, {"t", "1"}}, "not_found"},
        {"delete of a tile named as a segment", {{"_f", "level/delete"}, {"n", "Hill"}, {"t", "0"}}, "not_found"},
        {"rename of a missing record", {{"_f", "level/rename"}, {"o", "Nothing"}, {"n", "New"}, {"t", "1"}}, "not_found"},
        {"rename to a taken name", {{"_f", "level/rename"}, {"o", "Road"}, {"n", "Hill"}, {"t", "1"}}, "name_in_use"},
        {"rename to an unusable name", {{"_f", "level/rename"}, {"o", "Road"}, {"n", "Ro\\ad"}, {"t", "1"}}, "bad_input"},
        {"rename without the old name", {{"_f", "level/rename"}, {"n", "New"}, {"t", "1"}}, "bad_input"},
        {"rename to its own name", {{"_f", "level/rename"}, {"o", "Intro"}, {"n", "Intro"}, {"t", "0"}}, "success"},
        {"rename", {{"_f", "level/rename"}, {"o", "Hill"}, {"n", "Valley"}, {"t", "1"}}, "success"},
        {"delete", {{"_f", "level/delete"}, {"n", "Road"}, {"t", "1"}}, "success"},
    };
    for (const Case& c : cases) EXPECT_EQ(Word(c.fields), c.word) << c.what;

    const Json all = LoadAll();
    EXPECT_EQ(all["m"], "success");
    // A record's text comes back as a string, not as nested JSON. A rename changes the key alone,
    // so Valley still holds the text that names Hill.
    EXPECT_EQ(all["t"].dump(), R"({"Valley":"{\"Name\":\"Hill\"}"})");
    EXPECT_EQ(all["s"].dump(), R"({"Intro":"{\"Name\":\"Intro\"}","Road":"{}"})");
}

TEST_F(LevelStoreTest, OnlyTheRightTokenOpensTheStore) {
    // No token, a wrong one, the right one less its last character, and the right one with a
    // character too many. For the empty one, Post leaves the query out altogether.
    for (const std::string& token : {std::string(), std::string("wrong"), std::string(kToken).substr(0, 31),
                                      std::string(kToken) + "x"}) {
        const auto [status, reply] = Post({{"_f", "level/add"}, {"n", "A"}, {"d", "{}"}, {"t", "1"}}, token);
        EXPECT_EQ(status, 403) << token;
        EXPECT_EQ(reply["fR"]["m"], "failed");
    }
    // The token is read from the address alone; one among the form fields opens nothing.
    httplib::Client client("127.0.0.1", server_->Port());
    const auto reply = client.Post(LevelStoreServer::Path, httplib::Params{{"_f", "level/loadAll"}, {"token", kToken}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 403);
    EXPECT_TRUE(LoadAll()["t"].empty()) << "a refused request stores nothing";
}

TEST_F(LevelStoreTest, RecordsSurviveARestartInTheOrderTheyCameIn) {
    ASSERT_EQ(Add("Road", R"({"Name":"Road","Type":"Run"})", "1"), "success");
    ASSERT_EQ(Add("Hill", R"({"Name":"Hill"})", "1"), "success");
    ASSERT_EQ(Add("Intro", R"({"Name":"Intro","Tiles":["Road"]})", "0"), "success");
    ASSERT_EQ(Add("Park", R"({"Name":"Park"})", "0"), "success");
    // A newer text keeps the record's place; a rename too.
    ASSERT_EQ(Add("Road", R"({"Name":"Road","Type":"Tunnel"})", "1"), "success");
    ASSERT_EQ(Word({{"_f", "level/rename"}, {"o", "Intro"}, {"n", "Start"}, {"t", "0"}}), "success");
    ASSERT_EQ(Word({{"_f", "level/delete"}, {"n", "Hill"}, {"t", "1"}}), "success");
    // The JSON type keeps keys in the order they arrive, so comparing the dumps checks the order
    // of the records as well as their content.
    const std::string before = LoadAll().dump();

    Restart();
    const Json after = LoadAll();
    EXPECT_EQ(after.dump(), before);
    EXPECT_EQ(after["t"].dump(), R"({"Road":"{\"Name\":\"Road\",\"Type\":\"Tunnel\"}"})");
    EXPECT_EQ(after["s"].dump(), R"({"Start":"{\"Name\":\"Intro\",\"Tiles\":[\"Road\"]}","Park":"{\"Name\":\"Park\"}"})");
}

TEST_F(LevelStoreTest, RequestsThatAreNotFormPostsToTheApiAreRefused) {
    httplib::Client client("127.0.0.1", server_->Port());
    const std::string path = std::string(LevelStoreServer::Path) + "?token=" + kToken;
    // Each request in this test carries the right token, so the refusals come from the method, the
    // path or the size.
    const auto get = client.Get(path + "&_f=level/loadAll");
    ASSERT_TRUE(get);
    EXPECT_NE(get->status, 200);
    const auto elsewhere = client.Post(std::string("/other?token=") + kToken, httplib::Params{{"_f", "level/loadAll"}});
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 404);
    // One byte over the limit.
    const auto big = client.Post(path, std::string(LevelStoreServer::MaxRequestBytes + 1, 'a'),
                                 "application/x-www-form-urlencoded");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
}

}  // namespace
