#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FieldTraits.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace scenetest {

// Scene and template files written to a folder of the test's own, which is the whole resource
// store while the test runs ("scenes/" for scenes, "T/" for templates).
class SceneFilesTest : public testsupport::EngineTest {
protected:
    testsupport::TempFolder folder{"vellora-scenefiles"};
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(folder.Path() / "scenes");
        std::filesystem::create_directories(folder.Path() / "T");
        engine::Resources::SetRoots({folder.Path()});
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        EngineTest::TearDown();
        engine::Resources::UseDefaultRoots();
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(folder.Path() / (path + ".json")) << text; }
    // Loads a scene of these objects: the error text, or "" when it loads.
    std::string Load(const std::string& objects) {
        Write("scenes/s", "{\"objects\": [" + objects + "]}");
        try {
            engine::SceneManager::LoadSceneNow("s");
        } catch (const engine::LoadError& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace scenetest
