/*
 * Loads small scene files and checks that their JSON fields reach cameras, lights, mesh renderers
 * and materials, and that bad values stop the load with a useful message. The fixture gives each
 * test its own resource folder, and its helpers write a scene there and load it at once. Tests
 * then look the results up through the world or the main camera and light, or search the error
 * text for the field or value at fault.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <stb_image_write.h>

#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class RenderComponentsTest : public testsupport::EngineTest {
protected:
    fs::path root;
    // Component types are registered before any scene is loaded, since the files refer to them by
    // name. The process id and test name in the folder name keep tests running in parallel apart,
    // and the folder is emptied first in case an earlier run left files behind.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderComponents();
        root = fs::temp_directory_path() / ("vellora-rc-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "Textures");
        Resources::SetRoots({root});
    }
    // The engine is torn down while the test's root is still set, and the folder is deleted last,
    // after the default roots are back.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::UseDefaultRoots();
        fs::remove_all(root);
    }
    void Load(const std::string& objects) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file. Each call overwrites the same scene.
        std::ofstream(root / "scenes/s.json") << R"({"objects":[)" + objects + "]}";
        SceneManager::LoadSceneNow("s");
    }
    // Gives the error text, or "loaded" when nothing was thrown. That word contains none of the
    // expected fragments, so a load that wrongly succeeds fails the search and shows up in the
    // output.
    std::string LoadFails(const std::string& objects) {
        try {
            Load(objects);
        } catch (const LoadError& e) {
            return e.what();
        }
        return "loaded";
    }
};

TEST_F(RenderComponentsTest, SceneFilesBuildCamerasLightsAndPrimitiveRenderers) {
    const unsigned char pixel[4] = {10, 20, 30, 255};
    // The last argument is the row stride in bytes: one pixel of four channels. The image must
    // exist before the scene that names it is loaded.
    ASSERT_TRUE(stbi_write_png((root / "Textures/dot.png").c_str(), 1, 1, 4, pixel, 4));
    Load(R"({"name":"Cam","tag":"MainCamera","components":[{"type":"Camera","fieldOfView":45,"near":0.5,"far":300,
               "clearFlags":"color","backgroundColor":[0,0,0,1],"viewport":[0,0,0.5,1],"depth":2,"layers":[0,3]}]},
            {"name":"Sun","components":[{"type":"Light","intensity":0.7,"color":[1,0.9,0.8,1]}]},
            {"name":"Pillar","components":[{"type":"MeshRenderer","mesh":"cylinder","radius":0.25,"height":3,
               "segments":10,"color":[0.2,0.4,0.6,0.5],"transparent":true,"unlit":true,"texture":"Textures/dot"}]},
            {"name":"Hidden","components":[{"type":"MeshRenderer","mesh":"box","enabled":false}]})");
    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(cam->NearClipPlane(), 0.5f);
    EXPECT_EQ(cam->ClearFlags(), CameraClearFlags::Color);
    EXPECT_EQ(cam->ViewportRect(), (Rect{0, 0, 0.5f, 1}));
    // Layers become bits: 0 and 3 give 1 + 8 = 9, which is 0b1001.
    EXPECT_EQ(cam->CullingMask(), 0b1001u);
    ASSERT_NE(Light::Main(), nullptr);
    EXPECT_FLOAT_EQ(Light::Main()->Intensity(), 0.7f);

    auto* pillar = World::Get().Find("Pillar")->GetComponent<MeshRenderer>();
    ASSERT_NE(pillar->GetMesh(), nullptr);
    // The height covers the whole cylinder, and the radius of 0.25 gives a width of 0.5.
    EXPECT_NEAR(pillar->GetMesh()->GetBounds().Size().y, 3.0f, 1e-5f);
    EXPECT_NEAR(pillar->GetMesh()->GetBounds().Size().x, 0.5f, 1e-5f);
    const Material* m = pillar->SharedMaterial().get();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_TRUE(m->Transparent());
    EXPECT_TRUE(m->Unlit());
    ASSERT_NE(m->MainTexture(), nullptr);
    // Channels are stored as bytes and read as fractions, so the green value 20 comes back as
    // about 0.078.
    EXPECT_NEAR(m->MainTexture()->GetPixel(0, 0).g, 20.0f / 255.0f, 1e-6f);
    // Disabling the component leaves its object active, so the object can still be found by name.
    EXPECT_FALSE(World::Get().Find("Hidden")->GetComponent<MeshRenderer>()->Enabled());
}

TEST_F(RenderComponentsTest, BadValuesStopTheLoadNamingTheField) {
    struct Case {
        const char* object;
        const char* expect;
    } cases[] = {
        {R"({"name":"A","components":[{"type":"MeshRenderer","mesh":"teapot"}]})", "unknown mesh 'teapot'"},
        {R"({"name":"A","components":[{"type":"MeshRenderer","mesh":3}]})", "expected a mesh name"},
        {R"({"name":"A","components":[{"type":"Camera","clearFlags":"paint"}]})", "clearFlags"},
        {R"({"name":"A","components":[{"type":"Camera","clearFlags":9}]})", "out of range"},
        {R"({"name":"A","components":[{"type":"Light","glow":1}]})", "glow"},
    };
    // The loads share one world and one file name, so a failed load must leave the engine able to
    // try the next. Only a fragment of each message is compared, which leaves the rest of the
    // wording free to change.
    for (const auto& c : cases) {
        const std::string error = LoadFails(c.object);
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

}  // namespace
