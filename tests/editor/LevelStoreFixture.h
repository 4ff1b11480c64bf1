#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LevelStore.h"
#include "LevelStoreServer.h"
#include "editor/LevelStoreAccess.h"
#include "editor/REDataStore.h"
#include "foundation/util/ZKFile.h"
#include "services/ServicesFixture.h"
#include "support/TempFolder.h"

namespace editortest {

inline constexpr const char* kStoreToken = "Tk9-_ZYXWVUTSRQPONMLKJIHGFEDCBAz";

// The local level store on a port of its own, over a file of the test's own, with the editor's
// store client pointed at it through the variables a designer sets; the network as the services'
// tests have it.
class LevelStoreTest : public servicetest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ZKFile::ClearForTests();
        REDataStore::ResetForTests();
        store = std::make_unique<levelstore::LevelStore>((folder.Path() / "levels.db").string());
        server = std::make_unique<levelstore::LevelStoreServer>(*store, kStoreToken);
        ASSERT_TRUE(server->Start(0));
        setenv(LevelStoreAccess::AddressVariable, server->Address().c_str(), 1);
        setenv(LevelStoreAccess::TokenVariable, kStoreToken, 1);
    }
    void TearDown() override {
        REDataStore::ResetForTests();
        unsetenv(LevelStoreAccess::AddressVariable);
        unsetenv(LevelStoreAccess::TokenVariable);
        unsetenv(LevelStoreAccess::TokenFileVariable);
        server.reset();
        store.reset();
        ZKFile::ClearForTests();
        ServicesTest::TearDown();
    }

    // Until every request of the client is answered.
    bool Settle() {
        return RunUntil([] {
            return REDataStore::RequestsInProgress == 0 && REDataStore::Instance().PendingUploads().empty() &&
                   !REDataStore::IsDownloadingNewData;
        });
    }

    testsupport::TempFolder folder{"vellora-store-client"};
    std::unique_ptr<levelstore::LevelStore> store;
    std::unique_ptr<levelstore::LevelStoreServer> server;
};

}  // namespace editortest
