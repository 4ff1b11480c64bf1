#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/TempFolder.h"
#include "support/EngineFixture.h"

namespace prefstest {

// A store file in a fresh folder; the store is closed again before the folder goes.
class PrefsFileTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Prefs::Close();
        testsupport::EngineTest::TearDown();
    }
    // Closes the store as a crash would and opens the same file again.
    void Reopen() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(file_));
    }

    TempFolder folder_;
    std::filesystem::path file_ = folder_.Path() / engine::Prefs::kFileName;
};

}  // namespace prefstest
