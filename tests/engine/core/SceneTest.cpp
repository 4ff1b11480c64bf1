/*
 * Writes small scene and template files into a temporary folder, loads them through SceneManager
 * and Resources, and checks the objects that result. SetUp must register the Recorder type and
 * point the resource roots at the folder before a load can find either. Recorder's shared journal
 * then shows the order of callbacks, while World lookups show which objects exist. The tests cover
 * immediate, end-of-frame and asynchronous loads, rejected files, and the lifetime and paths of
 * resources.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestComponents.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;
using coretest::Recorder;
namespace fs = std::filesystem;

namespace {

class SceneTest : public testsupport::EngineTest {
protected:
    testsupport::TempFolder folder{"vellora-scene"};
    fs::path root;
    void SetUp() override {
        EngineTest::SetUp();
        coretest::RegisterTestComponents();
        // The journal is static and outlives a test, so entries left by an earlier one would upset
        // the order and count checks.
        Recorder::Journal().clear();
        root = folder.Path();
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "Prefabs");
        Resources::SetRoots({root});
        // The scene's Pickup entry builds on this template: it takes the tag, layer and child from
        // here but sets its own name and position.
        Write("Prefabs/coin", R"({"name":"Coin","tag":"Coin","layer":3,
            "components":[{"type":"Recorder","label":"coin"}],
            "children":[{"name":"shine","position":[0,1,0]}]})");
        // Manager comes before Player in the file, yet its buddy names Player's child, so the
        // reference can only be resolved once later objects exist.
        Write("scenes/one", R"({"objects":[
            {"name":"Manager","components":[{"type":"Recorder","label":"manager","buddy":"Player/Camera"}]},
            {"name":"Player","position":[0,0,5],"children":[
                {"name":"Camera","tag":"MainCamera","components":[{"type":"Recorder","label":"camera"}]}]},
            {"name":"Pickup","template":"Prefabs/coin","position":[1,2,3]},
            {"name":"Hidden","active":false,"components":[{"type":"Recorder","label":"hidden"}]}]})");
        Write("scenes/two", R"({"objects":[{"name":"Other","components":[{"type":"Recorder","label":"other"}]}]})");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The roots are static state; left alone, they would keep pointing at this test's folder.
        Resources::UseDefaultRoots();
    }
    void Write(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a load reads it. The folder must already exist, since the stream does not create one.
        std::ofstream(root / (path + ".json")) << text;
    }
    // Loads a scene that should fail and returns the error text. A load that succeeds gives "no
    // error", which contains none of the expected fragments, so the caller's check fails. The
    // exception type is written with its namespace because this method's name hides it inside the
    // class.
    std::string LoadError(const std::string& text) {
        Write("scenes/bad", text);
        try {
            SceneManager::LoadSceneNow("bad");
        } catch (const engine::LoadError& e) {
            return e.what();
        }
        return "no error";
    }
    std::vector<std::string>& J() { return Recorder::Journal(); }
};

TEST_F(SceneTest, BuildsObjectsComponentsTemplatesAndReferences) {
    SceneManager::LoadSceneNow("one");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "one");
    GameObject* manager = World::Get().Find("Manager");
    ASSERT_NE(manager, nullptr);
    auto* r = manager->GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->label, "manager");
    EXPECT_EQ(r->buddy.Get(), World::Get().Find("Player/Camera"));
    GameObject* pickup = World::Get().Find("Pickup");
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->Tag(), "Coin");
    EXPECT_EQ(pickup->Layer(), 3);
    EXPECT_EQ(pickup->transform()->Position(), glm::vec3(1, 2, 3));
    ASSERT_NE(pickup->transform()->Find("shine"), nullptr);
    // The child's offset (0,1,0) is added to Pickup's position (1,2,3), which gives (1,3,3).
    EXPECT_EQ(pickup->transform()->Find("shine")->Position(), glm::vec3(1, 3, 3));
    EXPECT_EQ(World::Get().FindWithTag("MainCamera")->Name(), "Camera");
    // Hidden is in the file with active set to false, and the world lookup is expected not to
    // return it.
    EXPECT_EQ(World::Get().Find("Hidden"), nullptr);
}

TEST_F(SceneTest, EveryAwakeOfALoadRunsBeforeAnyStart) {
    SceneManager::LoadSceneNow("one");
    Frames(1);
    // Starting firstStart at the journal's size lets min pick the earliest index. With no Start
    // recorded the comparison below could still pass, which is why camera:Start is counted as
    // well.
    std::size_t lastAwake = 0, firstStart = J().size();
    for (std::size_t i = 0; i < J().size(); ++i) {
        if (J()[i].ends_with(":Awake")) lastAwake = i;
        if (J()[i].ends_with(":Start")) firstStart = std::min(firstStart, i);
    }
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_EQ(std::count(J().begin(), J().end(), "hidden:Awake"), 0);
    EXPECT_EQ(std::count(J().begin(), J().end(), "camera:Start"), 1);
}

TEST_F(SceneTest, ASwitchReplacesTheSceneButKeepsPersistentObjects) {
    SceneManager::LoadSceneNow("one");
    GameObject* keep = World::Get().Find("Player");
    DontDestroyOnLoad(keep);
    // A Ref can be tested after its object is destroyed, which a raw pointer cannot. The plain
    // pointer to Player is enough because that object survives the switch.
    Ref<GameObject> manager(World::Get().Find("Manager"));
    SceneManager::LoadScene("two");
    EXPECT_TRUE(manager);  // the switch waits for the end of the frame
    Frames(1);
    EXPECT_FALSE(manager);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "two");
    EXPECT_NE(World::Get().Find("Other"), nullptr);
    // Comparing pointers shows that the same object was carried over, not an equal one built
    // again; its child came along with it.
    EXPECT_EQ(World::Get().Find("Player"), keep);
    EXPECT_NE(World::Get().Find("Player/Camera"), nullptr);
}

TEST_F(SceneTest, AsyncLoadReportsRisingProgressAndWaitsForActivation) {
    SceneManager::LoadSceneNow("two");
    auto op = SceneManager::LoadSceneAsync("one");
    op->SetAllowSceneActivation(false);
    // A value below the possible progress lets the first comparison pass.
    float last = -1.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    // Loading stops at 0.9 while activation is held back, and the old scene stays active. The last
    // tenth arrives with the activation itself, one frame after it is allowed.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "two");
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "one");
    EXPECT_NE(World::Get().Find("Manager"), nullptr);
}

TEST_F(SceneTest, AsyncLoadOfAMissingSceneFailsCleanly) {
    auto op = SceneManager::LoadSceneAsync("nowhere");
    Frames(2);
    EXPECT_TRUE(op->IsDone());
    // A failed load still counts as done, so code that waits on IsDone must read Error to tell
    // failure from success.
    EXPECT_NE(op->Error().find("nowhere"), std::string::npos);
}

TEST_F(SceneTest, BadFilesAreRejectedWithTheFileObjectAndField) {
    // Pairs a broken scene with a fragment its error must contain. The fragments lead from the
    // object's path through the component to the field, as in 'A/B' for a bad layer on a nested
    // child.
    struct Case {
        const char* text;
        const char* expect;
    } cases[] = {
        {R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})", "object 'A': component 'Nope': unknown component type"},
        {R"({"objects":[{"name":"A","components":[{"type":"Recorder","colour":1}]}]})", "object 'A': component 'Recorder': field 'colour': unknown field"},
        {R"({"objects":[{"name":"A","components":[{"type":"Recorder","label":5}]}]})", "field 'label': expected a text"},
        {R"({"objects":[{"name":"A","children":[{"name":"B","layer":40}]}]})", "object 'A/B'"},
        {R"({"objects":[{"name":"A","colour":1}]})", "field 'colour': unknown key"},
        {R"({"objects":[{"name":"A","components":[{"type":"Recorder","buddy":"Ghost"}]}]})", "no object at path 'Ghost'"},
        {R"({"objects":[{"name":"A","template":"Prefabs/none"}]})", "no template 'Prefabs/none'"},
        {R"({"objects": 3})", "a scene file holds"},
        {R"({"objects":[], )", "not valid JSON"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.text);
        // LoadError writes its text to scenes/bad.json, so this name must appear whatever the
        // fault is.
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
    // Some of these files fail late, such as the one whose buddy path finds no object, so this
    // also checks that objects built before the failure are removed.
    EXPECT_EQ(World::Get().Objects().size(), 0u) << "nothing half-loaded stays";
}

// Such a name once left the loader as the JSON library's own exception and ended the game.
TEST_F(SceneTest, ANameThatIsNoTextIsRefusedNamingTheField) {
    // One name is a list on a top-level object, the other an object on a child, so both levels of
    // nesting are checked.
    for (const char* text : {R"({"objects":[{"name":[0,0.5]}]})", R"({"objects":[{"name":"A","children":[{"name":{"x":1}}]}]})"}) {
        const std::string error = LoadError(text);
        EXPECT_NE(error.find("'name' must be a text"), std::string::npos) << error;
    }
}

TEST_F(SceneTest, TemplatesAreSharedWhileUsedAndDroppedWhenNot) {
    auto a = Resources::LoadTemplate("Prefabs/coin");
    auto b = Resources::LoadTemplate("Prefabs/coin");
    EXPECT_EQ(a, b);
    // Both handles are still held here, so the template counts as used and must stay loaded.
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(Resources::TemplateLoaded("Prefabs/coin"));
    a.reset();
    b.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(Resources::TemplateLoaded("Prefabs/coin"));
    // Asking for a missing template directly gives null, whereas a scene that names the same one
    // is rejected with an error.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/none"), nullptr);
}

TEST_F(SceneTest, ResourcePathsCannotLeaveTheStore) {
    Write("notes", R"({"a":1})");
    // Reading the file by its plain name must work first; the other forms then give an empty
    // optional instead of throwing.
    EXPECT_TRUE(Resources::LoadText("notes").has_value());
    EXPECT_FALSE(Resources::LoadText("../notes").has_value());
    EXPECT_FALSE(Resources::LoadText((root / "notes.json").string()).has_value());
    EXPECT_FALSE(Resources::LoadText("").has_value());
}

}  // namespace
