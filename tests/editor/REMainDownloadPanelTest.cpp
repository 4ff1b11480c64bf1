#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "LevelStore.h"
#include "LevelStoreServer.h"
#include "editor/LevelStoreAccess.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "support/TempFolder.h"

namespace editortest {
namespace {

constexpr const char* kToken = "Pane1-_ZYXWVUTSRQPONMLKJIHGFEDCB";
// The middle of "Download" on the 540x960 screen, above the test speed.
constexpr glm::vec2 kDownload{166.0f, 820.0f};

// The editor on the headless screen, with the local level store it downloads from.
class REMainDownloadPanelTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        setenv("no_proxy", "127.0.0.1", 1);
        engine::Http::Init();
        store = std::make_unique<levelstore::LevelStore>((folder.Path() / "levels.db").string());
        server = std::make_unique<levelstore::LevelStoreServer>(*store, kToken);
        ASSERT_TRUE(server->Start(0));
        setenv(LevelStoreAccess::AddressVariable, server->Address().c_str(), 1);
        setenv(LevelStoreAccess::TokenVariable, kToken, 1);
    }
    void TearDown() override {
        REDataStore::ResetForTests();
        engine::Http::Shutdown();
        unsetenv(LevelStoreAccess::AddressVariable);
        unsetenv(LevelStoreAccess::TokenVariable);
        server.reset();
        store.reset();
        EditorTest::TearDown();
    }
    // Taps "Download" and gives the store time to answer.
    void TapDownload() {
        Tap(kDownload);
        for (int i = 0; i < 400 && REDataStore::IsDownloadingNewData; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(REDataStore::IsDownloadingNewData);
    }
    static int Downloads() {
        int count = 0;
        for (const auto& entry : engine::Log::Recent()) count += entry.text == "_Async_Load" ? 1 : 0;
        return count;
    }

    testsupport::TempFolder folder{"vellora-download-panel"};
    std::unique_ptr<levelstore::LevelStore> store;
    std::unique_ptr<levelstore::LevelStoreServer> server;
};

TEST_F(REMainDownloadPanelTest, DownloadStaysOfferedUntilARecordHasCome) {
    StartEditor();
    TapDownload();
    EXPECT_EQ(Downloads(), 1);
    EXPECT_FALSE(editor->HasEverDownloaded()) << "an empty store sends nothing";

    ASSERT_EQ(store->Add("Road", R"({"Name":"Road","Type":"Run"})", true), levelstore::Result::success);
    TapDownload();
    EXPECT_EQ(Downloads(), 2);
    EXPECT_TRUE(editor->HasEverDownloaded());
    ASSERT_NE(editor->GetTileByName("Road"), nullptr);

    // The button has gone: the panel holds only the test speed and "Play!".
    TapDownload();
    EXPECT_EQ(Downloads(), 2);
}

}  // namespace
}  // namespace editortest
