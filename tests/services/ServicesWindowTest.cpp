/*
 * Runs the game in a real window and checks the service panels by the pixels they draw and the
 * taps they answer. A test loads the main scene, runs frames, captures one and compares chosen
 * points with expected colours; taps go in as input scripts. Pixel turns layout units into window
 * points measured from the top, and At and Tap flip these to rows counted from the bottom, so one
 * description of a place serves both. Keys and server answers must be in place before the scene
 * loads, because loading it sets off the requests for the consent region and the game list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "ServiceServer.h"
#include "ServicesFixture.h"
#include "TestPng.h"
#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Reachability.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIText.h"
#include "menus/NMenuManager.h"
#include "services/SolvanneMoreGamesManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKConsentForm.h"

namespace servicetest {
namespace {

struct WindowSize {
    int width;
    int height;
};

// The advert stand-in's panels in a real window, on a phone's screen and a wide one: the
// interstitial the end of a run asks for, closed by a tap on its button, and a rewarded video's
// countdown that ends in the reward box. VELLORA_TEST_SHOTS names a folder to keep the frames in.
class ServicesWindowTest : public ServicesTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        app::RegisterAllComponents();
        engine::Application::SetHeadless(false);
        engine::RenderOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        ASSERT_TRUE(engine::RenderSystem::Init(options));
        engine::Input::Init();
        AdStandInSettings s;
        s.loadSeconds = 0.1;
        s.videoSeconds = 3.0;
        AdStandIn::Configure(s);
        ASSERT_TRUE(server.Running());
        PluginInterface::UseKeysForTests(R"({
            "Store": {"PackageName": "com.solvannegames.vellora"},
            "Consent": {"RegionURL": ")" + server.Url("/getconfig/pubvendors") + R"("},
            "HouseAds": {"ListURL": ")" + server.Url("/ad/68.json") + R"("}})");
    }
    // Input and rendering stop before the base takes down the engine beneath them. Resetting the
    // reachability keeps a state forced by one test from reaching the next.
    void TearDown() override {
        engine::Input::Shutdown();
        engine::RenderSystem::Shutdown();
        engine::Application::SetHeadless(true);
        engine::Screen::Reset();
        engine::Reachability::Reset();
        ServicesTest::TearDown();
    }

    // A picture is saved when the variable is set, under a name such as interstitial-540x960.png.
    // A null frame is handed on, so callers must check before they read pixels.
    std::shared_ptr<engine::Texture2D> Capture(const std::string& name) {
        auto frame = engine::RenderSystem::CaptureFrame();
        if (const char* dir = std::getenv("VELLORA_TEST_SHOTS"); frame && dir) {
            frame->SavePng(std::string(dir) + "/" + name + "-" + std::to_string(GetParam().width) + "x" +
                           std::to_string(GetParam().height) + ".png");
        }
        return frame;
    }
    // A point of the 960-unit-high layout, in window pixels from the top left.
    glm::vec2 Pixel(float x, float y) const {
        // Layout coordinates start at the centre with y upwards, and the height alone sets the
        // scale. At 1920x1080 it is 1.125, so (0, -390) becomes (960, 978.75); at 540x960 it is 1
        // and the point is (270, 870).
        const float scale = static_cast<float>(GetParam().height) / 960.0f;
        return {GetParam().width / 2.0f + x * scale, GetParam().height / 2.0f - y * scale};
    }
    static glm::vec4 At(const engine::Texture2D& frame, glm::vec2 p) {
        // Texture rows count from the bottom: in a frame 960 high, window row 4 is texture row
        // 955.
        return frame.GetPixel(static_cast<int>(p.x), frame.Height() - 1 - static_cast<int>(p.y));
    }
    static bool Near(const glm::vec4& a, const glm::vec3& b) {
        // A tolerance of 0.04 is about ten steps of an 8-bit channel, which absorbs rounding;
        // alpha is ignored.
        return std::abs(a.r - b.r) < 0.04f && std::abs(a.g - b.g) < 0.04f && std::abs(a.b - b.b) < 0.04f;
    }
    void Tap(glm::vec2 p) {
        // The script counts y from the bottom too: the point (270, 870) in the 540x960 window
        // gives the line "0 tap 270 89". The frames that follow let the tap be played and the
        // panel react.
        const std::string script = "0 tap " + std::to_string(static_cast<int>(p.x)) + " " +
                                   std::to_string(GetParam().height - 1 - static_cast<int>(p.y)) + "\n";
        ASSERT_TRUE(engine::Input::LoadScript(script));
        Frames(3);
    }
    engine::GameObject* Find(const std::string& path) const {
        // The Services UI object must exist, so a scene has to be loaded first; a missing child
        // below it gives null.
        engine::Transform* t = engine::World::Get().Find("Services UI")->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    ServiceServer server;
};

TEST_P(ServicesWindowTest, TheInterstitialCoversTheScreenUntilItsCloseButtonIsTapped) {
    engine::SceneManager::LoadSceneNow("main");
    Frames(30);
    NMenuManager::Manager->EndGame();
    Frames(2);
    auto shown = Capture("interstitial");
    ASSERT_NE(shown, nullptr);
    const glm::vec3 backdrop{0.2f, 0.11f, 0.38f};
    EXPECT_TRUE(Near(At(*shown, {4.0f, 4.0f}), backdrop)) << "the panel fills the window";
    EXPECT_TRUE(Near(At(*shown, {GetParam().width - 5.0f, GetParam().height - 5.0f}), backdrop));
    EXPECT_FALSE(Near(At(*shown, Pixel(0.0f, -390.0f)), backdrop)) << "the close button is drawn";
    ASSERT_TRUE(AdStandIn::Showing().has_value());

    Tap(Pixel(0.0f, -390.0f));
    EXPECT_FALSE(AdStandIn::Showing().has_value());
    auto closed = Capture("interstitial-closed");
    EXPECT_FALSE(Near(At(*closed, {4.0f, 4.0f}), backdrop)) << "the game is seen again";
}

TEST_P(ServicesWindowTest, ARewardedVideoCountsDownAndPaysIntoTheRewardBox) {
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::SceneManager::LoadSceneNow("main");
    Frames(30);
    const int coins = GameData::CoinsToSpend();
    VideoRewardHelper::Instance()->WatchVideoCoins();
    // The frame counts belong to the times set in SetUp: these 70 must end within the 3-second
    // video, and the 130 after them must carry it past its end.
    Frames(70);
    auto counting = Capture("video-countdown");
    ASSERT_NE(counting, nullptr);
    const glm::vec3 backdrop{0.08f, 0.22f, 0.4f};
    EXPECT_TRUE(Near(At(*counting, {4.0f, 4.0f}), backdrop));
    EXPECT_FALSE(Near(At(*counting, Pixel(0.0f, -130.0f + 80.0f)), backdrop)) << "the countdown's circle";
    EXPECT_EQ(GameData::CoinsToSpend(), coins) << "nothing is paid while the video runs";

    Frames(130);
    auto paid = Capture("video-reward");
    EXPECT_FALSE(Near(At(*paid, {4.0f, 4.0f}), backdrop)) << "the video is over";
    EXPECT_EQ(GameData::CoinsToSpend(), coins + 1000);
    EXPECT_TRUE(VideoRewardHelper::Instance()->videoWatchedObject->ActiveSelf());
}

TEST_P(ServicesWindowTest, TheConsentFormAsksInTheRegionAndATapOnYesAnswersIt) {
    server.Answer("/getconfig/pubvendors", R"({"is_request_in_eea_or_unknown": true})");
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::SceneManager::LoadSceneNow("main");
    ASSERT_TRUE(RunUntil([] { return ZKConsentForm::downloadedEEALocation; }));
    Frames(2);
    auto asked = Capture("consent");
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(ZKConsentForm::showing);
    // Comparing two channels instead of an exact colour is enough to tell the buttons apart. The
    // sampled point lies 36 units below the one tapped later; both are on the YES button.
    const glm::vec4 yes = At(*asked, Pixel(-115.0f, -206.0f));
    EXPECT_GT(yes.g, yes.r) << "the green YES button";
    const glm::vec4 no = At(*asked, Pixel(115.0f, -206.0f));
    EXPECT_GT(no.r, no.g) << "the red NO button";

    Tap(Pixel(-115.0f, -170.0f));
    EXPECT_FALSE(ZKConsentForm::showing);
    EXPECT_TRUE(ZKConsentForm::hasPickedConsent());
    EXPECT_TRUE(ZKConsentForm::personalisedAdsAllowed());
    EXPECT_FALSE(Find("Consent")->ActiveSelf());
}

TEST_P(ServicesWindowTest, TheMoreGamesPageShowsATileForEachOtherGameWithItsPicture) {
    const std::string image = server.Url("/img/red.png");
    server.AnswerBytes("/img/red.png", Png(64, 64, {0.9f, 0.1f, 0.1f, 1.0f}), "image/png");
    // Slot b carries the package name given in SetUp, the game itself, so it is left out and three
    // of the four slots become tiles.
    server.Answer("/ad/68.json", R"({"slots": [
        {"slotid": "a", "adurl": "com.solvannegames.first", "imgurl": ")" + image + R"("},
        {"slotid": "b", "adurl": "com.solvannegames.vellora", "imgurl": ")" + image + R"("},
        {"slotid": "c", "adurl": "com.solvannegames.second", "imgurl": ")" + image + R"("},
        {"slotid": "d", "adurl": "com.solvannegames.third", "imgurl": ")" + image + R"("}]})");
    engine::Reachability::Force(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::SceneManager::LoadSceneNow("main");
    auto* page = engine::FindObjectOfType<SolvanneMoreGamesManager>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(RunUntil([&] {
        // The third picture may arrive before the other two, so the wait also asks that no
        // transfer is still running.
        return page->adverts.size() == 3u && page->adverts[2]->image && engine::Http::Running() == 0;
    }));
    NMenuManager::Manager->DisplayMoreGames();
    Frames(20);
    auto shown = Capture("more-games");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Find("More Games/List/Tiles")->transform()->Children().size(), 3u);
    // Tiles stand 0.23 either side and rows 0.6 apart in the list's units, 560 layout units each.
    for (const glm::vec2 tile : {glm::vec2{-129.0f, 214.0f}, glm::vec2{129.0f, 214.0f}, glm::vec2{-129.0f, -122.0f}}) {
        // Sideways, 0.23 x 560 is 128.8, hence 129 on either side; a row step is 0.6 x 560 = 336,
        // which puts the second row at 214 - 336 = -122. Three tiles fill the first row and the
        // left of the second.
        const glm::vec4 c = At(*shown, Pixel(tile.x, tile.y));
        EXPECT_TRUE(c.r > 0.8f && c.g < 0.2f) << "the downloaded picture at " << tile.x << ", " << tile.y;
    }

    Tap(Pixel(-200.0f, 400.0f));
    EXPECT_FALSE(Find("More Games")->ActiveSelf()) << "the back button closes the page";
}

INSTANTIATE_TEST_SUITE_P(Windows, ServicesWindowTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{1920, 1080}),
                         [](const auto& info) {
                             // gtest puts this text into the test's name, where letters, digits
                             // and underscores are allowed, so the two numbers are joined by an x,
                             // as in 540x960.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace servicetest
