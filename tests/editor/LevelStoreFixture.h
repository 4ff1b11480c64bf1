#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "LevelStore.h"
#include "LevelStoreServer.h"
#include "editor/LevelStoreAccess.h"
#include "editor/REDataStore.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "foundation/util/ZKFile.h"
#include "services/PluginInterface.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace editortest {

inline constexpr const char* kStoreToken = "Tk9-_ZYXWVUTSRQPONMLKJIHGFEDCBAz";

// The local level store on a port of its own, over a file of the test's own, with the editor's
// store client pointed at it through the variables a designer sets.
class LevelStoreTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("no_proxy", "127.0.0.1", 1);
        engine::HttpSettings settings;
        settings.connectTimeoutSeconds = 1.0;
        settings.totalTimeoutSeconds = 2.0;
        engine::Http::SetSettings(settings);
        engine::Http::Init();
        ZKFile::ClearForTests();
        REDataStore::ResetForTests();
        PluginInterface::ResetForTests();
        store = std::make_unique<levelstore::LevelStore>((folder.Path() / "levels.db").string());
        server = std::make_unique<levelstore::LevelStoreServer>(*store, kStoreToken);
        ASSERT_TRUE(server->Start(0));
        setenv(LevelStoreAccess::AddressVariable, server->Address().c_str(), 1);
        setenv(LevelStoreAccess::TokenVariable, kStoreToken, 1);
    }
    void TearDown() override {
        REDataStore::ResetForTests();
        engine::Http::Shutdown();
        engine::Http::SetSettings({});
        unsetenv(LevelStoreAccess::AddressVariable);
        unsetenv(LevelStoreAccess::TokenVariable);
        unsetenv(LevelStoreAccess::TokenFileVariable);
        server.reset();
        store.reset();
        PluginInterface::ResetForTests();
        ZKFile::ClearForTests();
        EngineTest::TearDown();
    }

    // Runs frames, giving the store time between them, until the condition holds or about five
    // seconds have gone.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000; ++i) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Until every request of the client is answered.
    bool Settle() {
        return RunUntil([] {
            return REDataStore::RequestsInProgress == 0 && REDataStore::Instance().PendingUploads().empty() &&
                   !REDataStore::IsDownloadingNewData;
        });
    }

    static std::string AllLogText() {
        std::string all;
        for (const auto& entry : engine::Log::Recent()) all += entry.text + "\n";
        return all;
    }

    testsupport::TempFolder folder{"vellora-store-client"};
    std::unique_ptr<levelstore::LevelStore> store;
    std::unique_ptr<levelstore::LevelStoreServer> server;
};

}  // namespace editortest
