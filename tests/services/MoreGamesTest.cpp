/*
 * Follows the house-advert list from the server's JSON to the tiles on the page: reading the
 * entries, leaving out this game, placing the tiles, fetching their pictures and opening the
 * store. Most list tests go through Download, which runs the page's own SetUp against the local
 * server and waits for the transfers to end. The page's downloadedJson flag steers this, since
 * once it is set a further SetUp fetches nothing. The remaining tests call the list reader, the
 * advert slot and the link code directly.
 */
#include <gtest/gtest.h>


#include "ServiceServer.h"
#include "ServicesFixture.h"
#include "TestPng.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Links.h"
#include "engine/platform/Reachability.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UISprite.h"
#include "services/SolvanneMoreGamesManager.h"
#include "services/SolvanneMoreGamesRenderer.h"
#include "services/ZKAdRenderer.h"
#include "services/ZKHouseAd.h"

namespace servicetest {
namespace {

class MoreGamesTest : public ServicesTest {
protected:
    // The package name set here is how the page recognises its own game in a list. The page's
    // prefabs and parent are filled in before the first frame runs, so that the component starts
    // with them in place.
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(server.Running());
        PluginInterface::UseKeysForTests(R"({"Store": {"PackageName": "com.solvannegames.vellora"}})");
        server.AnswerBytes("/img/a.png", Png(8, 8), "image/png");
        tileNew = Template("TileNew");
        tile = Template("Tile");
        engine::GameObject* holder = engine::GameObject::Create("MoreGames");
        parent = engine::GameObject::Create("Tiles", holder->transform());
        page = holder->AddComponent<SolvanneMoreGamesManager>();
        page->houseAdPrefab = tile;
        page->houseAdPrefabNew = tileNew;
        page->adParent = parent;
        Frames(1);
    }
    // Builds an inactive root object to serve as a prefab. It stays outside the "Tiles" parent, so
    // Tiles() does not count it.
    engine::GameObject* Template(const char* name) {
        engine::GameObject* t = engine::GameObject::Create(name);
        t->AddComponent<engine::UISprite>();
        t->AddComponent<SolvanneMoreGamesRenderer>();
        t->SetActive(false);
        return t;
    }
    // The arguments are pasted in without JSON escaping, so they must hold no quotes or
    // backslashes.
    std::string Entry(const std::string& slot, const std::string& package, const std::string& image) const {
        return R"({"slotid": ")" + slot + R"(", "adurl": ")" + package + R"(", "imgurl": ")" + image + R"("})";
    }
    // Runs one SetUp of the page from start to end. The fault applies until the routine is done
    // and is then cleared; a refused download uses an address that takes no connection instead of
    // the server's.
    void Download(const std::string& list, Fault fault = Fault::Normal, bool refused = false) {
        server.SetFault(fault);
        server.Answer("/ad/68.json", list);
        const std::string url = refused ? ServiceServer::RefusedUrl("/ad/68.json") : server.Url("/ad/68.json");
        bool done = false;
        // The lambda captures nothing and takes everything as parameters, because a coroutine
        // keeps its parameters in its own frame, while captures would go away with the temporary
        // lambda. Only done is a reference, to a local that lives through the wait below.
        page->StartRoutine([](SolvanneMoreGamesManager* p, std::string u, bool& d) -> engine::Routine {
            co_await p->SetUp(std::move(u));
            d = true;
        }(page, url, done));
        RunUntil([&] { return done; });
        server.SetFault(Fault::Normal);
        // The list may be finished while pictures are still on their way, so this waits until no
        // transfer is left before a test looks at the images.
        RunUntil([&] { return engine::Http::Running() == 0; });
    }
    // Children come back in their order under the parent, which the tests compare index by index
    // with page->adverts.
    std::vector<engine::GameObject*> Tiles() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : parent->transform()->Children()) out.push_back(child->gameObject());
        return out;
    }

    ServiceServer server;
    engine::GameObject* tile = nullptr;
    engine::GameObject* tileNew = nullptr;
    engine::GameObject* parent = nullptr;
    SolvanneMoreGamesManager* page = nullptr;
};

TEST_F(MoreGamesTest, FiveGamesOfWhichOneIsThisGameGiveFourTilesInTwoColumns) {
    const std::string image = server.Url("/img/a.png");
    Download(R"({"slots": [)" + Entry("s1", "com.one", image) + "," + Entry("self", "com.solvannegames.vellora", image) +
             "," + Entry("s2", "com.two", image) + "," + Entry("s3", "com.three", image) + "," +
             Entry("s4", "com.four", image) + "]}");
    EXPECT_TRUE(page->downloadedJson);
    // Counts every entry of the list, this game's own included, while adverts leaves that one out.
    EXPECT_EQ(page->numberOfGames, 5);
    ASSERT_EQ(page->adverts.size(), 4u);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    // Even places go left and odd places right, and each further pair sits 0.6 lower. Place 3 is
    // therefore at x 0.23 and y -0.1 - 0.6 = -0.7.
    const glm::vec3 expected[] = {{-0.23f, -0.1f, 0}, {0.23f, -0.1f, 0}, {-0.23f, -0.7f, 0}, {0.23f, -0.7f, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 at = tiles[i]->transform()->LocalPosition();
        EXPECT_NEAR(at.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(at.y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(tiles[i]->GetComponent<SolvanneMoreGamesRenderer>()->advert, page->adverts[i]);
    }
    EXPECT_EQ(tiles[0]->Name(), "TileNew") << "the first game has the new tile";
    EXPECT_EQ(tiles[1]->Name(), "Tile");
    // The second tile is "s2" although "self" came second in the list, so the skipped game leaves
    // no gap in the grid.
    EXPECT_EQ(tiles[1]->GetComponent<SolvanneMoreGamesRenderer>()->slotName, "s2");
    for (const auto& advert : page->adverts) ASSERT_NE(advert->image, nullptr) << advert->slotId;
    EXPECT_EQ(page->adverts[0]->image->Width(), 8);

    // A tile shows its picture when it is next enabled.
    tiles[0]->SetActive(false);
    tiles[0]->SetActive(true);
    Frames(1);
    ASSERT_NE(tiles[0]->GetComponent<engine::UISprite>()->GetMaterial(), nullptr);
    EXPECT_EQ(tiles[0]->GetComponent<engine::UISprite>()->GetMaterial()->MainTexture(), page->adverts[0]->image);
}

TEST_F(MoreGamesTest, TheTilesAreBuiltOnceAndAnEmptyListGivesNone) {
    Download(R"({"slots": []})");
    EXPECT_TRUE(page->downloadedJson) << "polling stops";
    EXPECT_TRUE(Tiles().empty());
    // This list does have a game in it, so the page staying empty, with one request on the server,
    // shows that the flag stops the second SetUp before it asks.
    Download(R"({"slots": [)" + Entry("s1", "com.one", "") + "]}");
    EXPECT_TRUE(Tiles().empty()) << "a second list is not fetched";
    EXPECT_EQ(server.RequestsTo("/ad/68.json").size(), 1u);
}

// A transfer that fails (500, timeout, refused) leaves the flag clear, so the page can ask again.
// An answer that arrives but cannot be read as a list sets it, since asking again would most
// likely bring the same text. No case makes a tile.
TEST_F(MoreGamesTest, EachServerFaultEitherRetriesOrLeavesThePageEmpty) {
    struct {
        const char* name;
        Fault fault;
        bool refused;
        bool stopsPolling;
    } cases[] = {
        {"500", Fault::Status500, false, false},   {"slow", Fault::Slow, false, false},
        {"refused", Fault::Normal, true, false},   {"not JSON", Fault::NotJson, false, true},
        {"wrong case", Fault::WrongCase, false, true}, {"empty", Fault::Empty, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, because a row that set the flag would keep the next one from
        // fetching at all.
        page->downloadedJson = false;
        Download(R"({"slots": [)" + Entry("s1", "com.one", "") + "]}", c.fault, c.refused);
        EXPECT_EQ(page->downloadedJson, c.stopsPolling);
        EXPECT_TRUE(Tiles().empty());
    }
}

TEST_F(MoreGamesTest, EveryPictureIsCheckedBeforeItIsShown) {
    server.AnswerBytes("/img/wide.png", Png(2049, 1), "image/png");
    // 2u << 20 is 2097152 bytes, so this body is one byte over the limit.
    server.AnswerBytes("/img/big.png", std::string((2u << 20) + 1, 'x'), "image/png");
    // A PNG's signature and header chunk take 33 bytes, so a cut at 40 keeps the size readable but
    // leaves no usable picture data.
    server.AnswerBytes("/img/broken.png", Png(8, 8).substr(0, 40), "image/png");
    server.AnswerBytes("/img/edge.png", Png(2048, 1), "image/png");
    const char* names[] = {"/img/wide.png", "/img/big.png", "/img/broken.png", "/img/edge.png"};
    std::string list = R"({"slots": [)";
    for (const char* name : names) list += Entry(name, "com.x", server.Url(name)) + ",";
    // These two addresses have schemes other than http and https. They also end the list without a
    // trailing comma, which JSON does not allow.
    list += Entry("file", "com.x", "file:///etc/hostname") + "," + Entry("ftp", "com.x", "ftp://127.0.0.1/a.png") + "]}";
    Download(list);
    // A rejected picture does not remove its advert: all six entries stay and only the image is
    // null.
    ASSERT_EQ(page->adverts.size(), 6u);
    EXPECT_EQ(page->adverts[0]->image, nullptr) << "more than 2048 pixels across";
    EXPECT_EQ(page->adverts[1]->image, nullptr) << "more than 2 MiB";
    EXPECT_EQ(page->adverts[2]->image, nullptr) << "does not decode";
    ASSERT_NE(page->adverts[3]->image, nullptr) << "2048 across is allowed";
    EXPECT_EQ(page->adverts[4]->image, nullptr);
    EXPECT_EQ(page->adverts[5]->image, nullptr);
    EXPECT_TRUE(engine::Log::Contains("Image Download Error: only http and https pictures are fetched"));
    EXPECT_EQ(server.RequestsTo("/img/edge.png").size(), 1u);
}

TEST_F(MoreGamesTest, EntriesAreReadWithCheckedConversionsAndAtMostSixtyFourTiles) {
    // A member of the wrong type or out of range takes its default instead of failing the entry:
    // "yes" is not a boolean, "2" is not a number, 99999999999 does not fit 32 bits and 1e300 does
    // not fit a float. Negative numbers that fit are kept.
    const auto list = QVHouseAd::ReadList(
        R"({"slots": [{"hd": true, "active": "yes", "updatetime": 1700000000, "x": 1.5, "y": "2", "slotid": 5},
                      {"updatetime": 99999999999, "x": 1e300, "defaultad": 1},
                      {"updatetime": -5, "y": -0.25},
                      7, "text", null]})");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u) << "entries that are not objects are skipped";
    EXPECT_TRUE((*list)[0].hd);
    EXPECT_FALSE((*list)[0].active);
    EXPECT_EQ((*list)[0].updatetime, 1700000000);
    EXPECT_FLOAT_EQ((*list)[0].x, 1.5f);
    EXPECT_EQ((*list)[0].y, 0.0f);
    EXPECT_EQ((*list)[0].slotid, "");
    EXPECT_EQ((*list)[1].updatetime, 0) << "out of range";
    EXPECT_EQ((*list)[1].x, 0.0f);
    EXPECT_FALSE((*list)[1].defaultad);
    EXPECT_EQ((*list)[2].updatetime, -5);
    EXPECT_FLOAT_EQ((*list)[2].y, -0.25f);
    // No list at all comes back for empty text, a top level that is not an object, and "slots"
    // that is missing, not an array or written in another case.
    for (const char* bad : {"", "[]", "{}", R"({"slots": {}})", R"({"SLOTS": []})"}) {
        EXPECT_FALSE(QVHouseAd::ReadList(bad).has_value()) << bad;
    }

    std::string many = R"({"slots": [)";
    // 70 entries with different packages, so the cut to 64 is due to the limit alone; the last six
    // are dropped from both adverts and tiles.
    for (int i = 0; i < 70; ++i) many += (i ? "," : "") + Entry("s" + std::to_string(i), "com.g" + std::to_string(i), "");
    Download(many + "]}");
    EXPECT_EQ(page->adverts.size(), 64u);
    EXPECT_EQ(Tiles().size(), 64u);
}

// An empty slot gives null and a log line. Otherwise the turn goes round, and Reverse keeps the
// place: after a, b, a the next place is the second, which holds a once the list has become b, a.
TEST_F(MoreGamesTest, AHouseAdvertSlotHandsItsAdvertsOutInTurn) {
    ZKHouseAdSlot slot;
    EXPECT_EQ(slot.GetNextAdvert(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("ZKHouseAdSlot: Advert list was empty"));
    auto a = std::make_shared<ZKHouseAd>();
    auto b = std::make_shared<ZKHouseAd>();
    slot.AddAdvert(a);
    slot.AddAdvert(b);
    EXPECT_EQ(slot.GetNextAdvert(), a);
    EXPECT_EQ(slot.GetNextAdvert(), b);
    EXPECT_EQ(slot.GetNextAdvert(), a);
    slot.Reverse();
    EXPECT_EQ(slot.GetNextAdvert(), a) << "the turn goes on from where it was";
}

}  // namespace
}  // namespace servicetest

namespace servicetest {
namespace {

TEST_F(MoreGamesTest, ThePageStartsPollingForItsListAndATileOpensTheStoreLink) {
    // The page polls by itself in this test, so it needs reachability and a list address in the
    // keys, where the other tests hand the address to SetUp.
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Answer("/ad/68.json", R"({"slots": [)" + Entry("s1", "com.one", "") + "]}");
    PluginInterface::UseKeysForTests(R"({"Store": {"PackageName": "com.solvannegames.vellora",
        "MoreGamesStoreLink": "https://store.example/dev/solvanne"},
        "HouseAds": {"ListURL": ")" + server.Url("/ad/68.json") + R"("}})");
    engine::GameObject* holder = engine::GameObject::Create("Page");
    engine::GameObject* tiles = engine::GameObject::Create("Tiles", holder->transform());
    auto* polling = holder->AddComponent<SolvanneMoreGamesManager>();
    polling->houseAdPrefab = tile;
    polling->houseAdPrefabNew = tileNew;
    polling->adParent = tiles;
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return polling->downloadedJson && !polling->adverts.empty(); }));
    // 120 more frames give a page that went on polling the chance to send a second request.
    Frames(120);
    EXPECT_EQ(server.RequestsTo("/ad/68.json").size(), 1u);
    ASSERT_EQ(tiles->transform()->Children().size(), 1u);

    engine::LinkRecorder links;
    tiles->transform()->Children()[0]->gameObject()->GetComponent<SolvanneMoreGamesRenderer>()->Click();
    EXPECT_EQ(links.Opened(), std::vector<std::string>{"https://store.example/dev/solvanne"})
        << "the one store page, not the advert's own link";
    EXPECT_TRUE(engine::Log::Contains("MORE GAMES CLICKED"));
    // MoreGamesTest has no TearDown of its own, so the forced state is put back here.
    engine::Reachability::Reset();
}

TEST_F(MoreGamesTest, StorePagesOpenOnlyForRealPackageIds) {
    engine::Links::SetStorePageBase("https://store.example/details?id=");
    engine::LinkRecorder links;
    auto* renderer = engine::GameObject::Create("HouseAd")->AddComponent<ZKAdRenderer>();
    renderer->defaultLocationAndroid = "com.solvannegames.vellora";
    // With no advert set, a click falls back to the default package. The next one is refused
    // because "&" and "=" would add a parameter to the store address.
    renderer->Click();
    renderer->defaultLocationAndroid = "com.x&y=1";
    renderer->Click();
    // Once an advert is set, it decides instead of the default: this one has no package, so the
    // click opens nothing, although "com.other" would be a valid id.
    renderer->advert = std::make_shared<ZKHouseAd>();
    renderer->defaultLocationAndroid = "com.other";
    renderer->Click();
    ZKHouseAdInterface::OpenHouseAdUrl("com.from.server", "slot");
    ZKHouseAdInterface::OpenHouseAdUrl("javascript:alert(1)", "slot");
    ZKHouseAdInterface::OpenHouseAdUrl("", "slot");
    EXPECT_EQ(links.Opened(), (std::vector<std::string>{"https://store.example/details?id=com.solvannegames.vellora",
                                                        "https://store.example/details?id=com.from.server"}));
    // The log puts a fixed phrase in place of the rejected text, so what the server sent is not
    // copied into it.
    EXPECT_TRUE(engine::Log::Contains("Open advert: (not a package id) Vellora slot"));
}

}  // namespace
}  // namespace servicetest
