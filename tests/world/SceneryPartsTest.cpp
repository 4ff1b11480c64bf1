/*
 * Checks small scenery components that hold references into their own object tree: pooled clouds,
 * letters with their own material, a mesh swapper and a logging trigger. The trees come from
 * resources or from JSON written in the test, and are then copied through the pools or
 * Instantiate. Much of the checking is that a copy refers to its own parts and not to those of its
 * template. The swapper and the trigger are then driven by stepping frames.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ObjectLoader.h"
#include "world/DressingFixture.h"
#include "world/LetterMaterial.h"
#include "world/MeshFilterTest.h"
#include "world/PooledObject.h"
#include "world/ResourcePaths.h"
#include "world/SceneryMarkers.h"

namespace dressingtest {
namespace {

using SceneryPartsTest = DressingTest;

// Loads in two steps: the tree is built first, then references given by name are resolved, since
// they can point at objects that do not exist until the tree is complete. Errors in the text come
// out as exceptions, which the malformed cases below rely on. The caller has to keep the returned
// pointer for as long as it uses the tree.
std::shared_ptr<engine::GameObject> Build(const char* text) {
    engine::ObjectLoader loader("test.json");
    auto root = loader.BuildRoot(nlohmann::json::parse(text));
    loader.ResolveReferences();
    return root;
}

TEST_F(SceneryPartsTest, EachPooledCloudKnowsItsOwnObjectAndEveryPuff) {
    auto cloudTemplate = engine::Resources::LoadTemplate(ResourcePaths::Clouds[0]);
    ASSERT_TRUE(cloudTemplate);
    ASSERT_NE(cloudTemplate->GetComponent<PooledObject>(), nullptr) << "the shipped clouds carry it";
    ZKManagedSceneObject first = PoolingManager::Create(cloudTemplate.get(), glm::vec3(0.0f, 30.0f, 0.0f));
    ZKManagedSceneObject second = PoolingManager::Create(cloudTemplate.get(), glm::vec3(10.0f, 30.0f, 0.0f));
    // Two instances are checked against themselves, so a reference left on the template or shared
    // between the copies would fail.
    for (const ZKManagedSceneObject* cloud : {&first, &second}) {
        auto* pooled = cloud->sceneObject()->GetComponent<PooledObject>();
        ASSERT_NE(pooled, nullptr);
        EXPECT_EQ(pooled->m_CachedSceneObject.Get(), cloud->sceneObject());
        EXPECT_EQ(pooled->m_CachedTransform.Get(), cloud->transform());
        const auto puffs = cloud->sceneObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
        ASSERT_EQ(pooled->m_MeshRenderers.size(), puffs.size());
        EXPECT_GE(puffs.size(), 4u);
        // Compared index by index, so the stored renderers must also be in the order in which the
        // search finds them.
        for (std::size_t i = 0; i < puffs.size(); ++i) EXPECT_EQ(pooled->m_MeshRenderers[i].Get(), puffs[i]);
    }
    // Taken again from the pool it keeps what it found when it was made.
    PoolingManager::Recycle(first);
    // The second cloud is still out, so the free instance taken here is the one just recycled.
    ZKManagedSceneObject again = PoolingManager::Create(cloudTemplate.get());
    EXPECT_EQ(again.sceneObject()->GetComponent<PooledObject>()->m_CachedTransform.Get(), again.transform());
}

TEST_F(SceneryPartsTest, EveryLetterOnTheTrackHasAMaterialOfItsOwn) {
    // The reference is a path that starts with the root's own name: Letter/Face is the Face child
    // of Letter.
    resources.Write("Powerups/Letter", nlohmann::json::parse(R"({
        "name": "Letter",
        "components": [{"type": "LetterMaterial", "letterMat": "Letter/Face"}],
        "children": [{"name": "Face", "components": [{"type": "MeshRenderer", "mesh": "quad", "color": [1, 1, 1, 1]}]}]
    })"));
    auto letterTemplate = engine::Resources::LoadTemplate("Powerups/Letter");
    ASSERT_TRUE(letterTemplate);
    ZKManagedSceneObject a = PoolingManager::Create(letterTemplate.get());
    ZKManagedSceneObject b = PoolingManager::Create(letterTemplate.get());
    auto* letterA = a.sceneObject()->GetComponent<LetterMaterial>();
    auto* letterB = b.sceneObject()->GetComponent<LetterMaterial>();
    ASSERT_TRUE(letterA && letterB);
    EXPECT_EQ(letterA->letterMat->gameObject()->transform()->Parent(), a.transform()) << "its own face, not the template's";
    ASSERT_NE(letterA->Material(), nullptr);
    // With a shared material, a change made to one letter would show on the other.
    EXPECT_NE(letterA->Material(), letterB->Material());
    EXPECT_EQ(letterA->Material(), letterA->letterMat->SharedMaterial().get()) << "the face draws with it";
    // A component that was never attached to an object has no face to take a material from, and
    // answers null instead of failing.
    EXPECT_EQ(LetterMaterial().Material(), nullptr);
}

TEST_F(SceneryPartsTest, AMeshSwapperTakesItsMeshesFromTheSceneFile) {
    // An entry in the mesh list is either a plain shape name or an object that adds sizes to the
    // shape.
    auto tree = Build(R"({
        "name": "Showcase",
        "components": [
            {"type": "MeshRenderer", "mesh": "box"},
            {"type": "MeshFilterTest", "m_baseSceneObject": "Showcase",
             "m_MeshArray": ["sphere", {"mesh": "cylinder", "radius": 0.25, "height": 3, "segments": 6}]}
        ]})");
    // The base object is named Showcase, which is also the template's root, so copying has to move
    // the reference over to the copy.
    engine::GameObject* showcase = engine::Instantiate(tree.get());
    auto* swapper = showcase->GetComponent<MeshFilterTest>();
    ASSERT_EQ(swapper->m_MeshArray.size(), 2u);
    EXPECT_EQ(swapper->m_baseSceneObject.Get(), showcase) << "the copy swaps its own mesh";
    auto* renderer = showcase->GetComponent<engine::MeshRenderer>();
    // Steps of 1/8 s add up to exactly a second.
    Frames(7, 0.125);
    EXPECT_NE(renderer->GetMesh(), swapper->m_MeshArray[0]) << "not before a second";
    Frames(1, 0.125);
    EXPECT_EQ(renderer->GetMesh(), swapper->m_MeshArray[0]);
    Frames(8, 0.125);
    EXPECT_EQ(renderer->GetMesh(), swapper->m_MeshArray[1]);
    // Extents are half sizes: a height of 3 gives 1.5 up and down, and across it is the radius of
    // 0.25.
    EXPECT_NEAR(renderer->GetMesh()->GetBounds().extents.y, 1.5f, 1e-4f);
    EXPECT_NEAR(renderer->GetMesh()->GetBounds().extents.x, 0.25f, 1e-3f);
    // The third swap comes after the last of two entries, so the index has to wrap round to 0.
    Frames(8, 0.125);
    EXPECT_EQ(renderer->GetMesh(), swapper->m_MeshArray[0]) << "back to the first after the last";

    // Two ways to get an entry wrong: a shape name that is not known, and sizes given without a
    // shape. Both have to stop the load.
    EXPECT_THROW(Build(R"({"name": "x", "components": [{"type": "MeshFilterTest", "m_MeshArray": ["teapot"]}]})"),
                 engine::LoadError);
    EXPECT_THROW(Build(R"({"name": "x", "components": [{"type": "MeshFilterTest", "m_MeshArray": [{"radius": 1}]}]})"),
                 engine::LoadError);
}

TEST_F(SceneryPartsTest, ADebugTriggerLogsWhatTouchesIt) {
    engine::GameObject* sensor = engine::GameObject::Create("Sensor");
    sensor->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    sensor->AddComponent<TriggerCollisions>();
    engine::GameObject* bus = engine::GameObject::Create("Bus");
    bus->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    bus->AddComponent<engine::BoxCollider>();
    Frames(2);
    // Ten units apart the boxes do not touch. Without this check, a message logged at start-up
    // could pass for the contact tested below.
    EXPECT_FALSE(engine::Log::Contains("HIT SOMETHING"));
    // Half a unit between the centres makes the two boxes overlap.
    bus->transform()->SetPosition({0.0f, 0.0f, 0.5f});
    Frames(1);
    EXPECT_TRUE(engine::Log::Contains("HIT SOMETHING"));
}

}  // namespace
}  // namespace dressingtest
