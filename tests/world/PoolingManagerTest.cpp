/*
 * Runs the object pools through their handles: Create takes a template and gives a handle to an
 * instance, and Recycle takes that instance back for a later Create. The fixture sets up one
 * manager and one template per test, and the tests read the manager's counters to tell a reused
 * instance from a newly made one. A handle is expected to turn false once its instance is given
 * back, destroyed or dropped, even if the same object is handed out again later. Calls with no
 * template, no manager or an empty handle are expected to do nothing or return an empty handle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"
#include "world/PoolingManager.h"
#include "world/PowerUpObject.h"

namespace worldtest {
namespace {

class PoolingManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Create, Recycle and Reserve are static and work through a manager in the scene, so this
        // component has to exist before a test calls them.
        pools = engine::GameObject::Create("Pools")->AddComponent<PoolingManager>();
        bus = engine::GameObject::CreateTemplate("Bus");
        // A scale other than 1 lets a later test tell a reset to the template's scale from a reset
        // to plain 1.
        bus->transform()->SetLocalScale(glm::vec3(2.0f));
    }

    PoolingManager* pools = nullptr;
    std::shared_ptr<engine::GameObject> bus;
};

TEST_F(PoolingManagerTest, HandsOutFreeInstancesAndMakesOnlyWhatIsInUseAtOnce) {
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(bus.get()));
    ZKManagedSceneObject a = PoolingManager::Create(bus.get(), glm::vec3(1.0f, 0.0f, 5.0f));
    ZKManagedSceneObject b = PoolingManager::Create(bus.get());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.sceneObject(), b.sceneObject());
    EXPECT_EQ(a.templateObject(), bus.get());
    EXPECT_TRUE(a.activeInScene());
    EXPECT_TRUE(a.sceneObject()->ActiveInHierarchy());
    EXPECT_EQ(a.transform()->Position(), glm::vec3(1.0f, 0.0f, 5.0f));
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(bus.get()));

    // Kept as a raw pointer because the handle stops giving its object once recycled. The object
    // itself is switched off, not destroyed, so the pointer stays usable.
    engine::GameObject* first = a.sceneObject();
    PoolingManager::Recycle(a);
    EXPECT_TRUE(PoolingManager::GetIsOneInPool(bus.get()));
    EXPECT_FALSE(first->ActiveSelf());
    ZKManagedSceneObject c = PoolingManager::Create(bus.get(), glm::vec3(0.0f, 0.0f, 40.0f));
    EXPECT_EQ(c.sceneObject(), first);
    EXPECT_EQ(c.transform()->Position(), glm::vec3(0.0f, 0.0f, 40.0f));
    // Three requests but two instances: the one given back by a was handed out again as c while b
    // stayed out.
    EXPECT_EQ(pools->PoolSize(bus.get()), 2u);
}

TEST_F(PoolingManagerTest, AReservedPoolHandsOutThatManyWithoutMakingAnyAndNeverShrinks) {
    PoolingManager::Reserve(bus.get(), 3);
    EXPECT_EQ(pools->PoolSize(bus.get()), 3u);
    // The pool size counts free and handed-out instances alike: 3 with none in use here, and still
    // 3 below when the loop has taken them out.
    EXPECT_EQ(pools->InUseCount(), 0u);
    EXPECT_TRUE(PoolingManager::GetIsOneInPool(bus.get()));
    PoolingManager::Reserve(bus.get(), 2);
    EXPECT_EQ(pools->PoolSize(bus.get()), 3u) << "a smaller reserve keeps what is there";

    std::vector<ZKManagedSceneObject> out;
    for (int i = 0; i < 3; ++i) out.push_back(PoolingManager::Create(bus.get()));
    EXPECT_EQ(pools->PoolSize(bus.get()), 3u);
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(bus.get()));
    // With the three reserved instances out, this fourth request makes a new one and the size goes
    // from 3 to 4.
    out.push_back(PoolingManager::Create(bus.get()));
    EXPECT_EQ(pools->PoolSize(bus.get()), 4u) << "past the reserve it grows as before";
    PoolingManager::Reserve(nullptr, 5);  // no template: nothing to make
}

TEST_F(PoolingManagerTest, AStaleOrFreeHandleRecyclesNothing) {
    ZKManagedSceneObject first = PoolingManager::Create(bus.get());
    // The copy shares the loan with the first handle, so recycling through one has to empty the
    // other as well.
    ZKManagedSceneObject copy = first;
    PoolingManager::Recycle(first);
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.sceneObject(), nullptr);

    // The instance now belongs to someone else; the old holders cannot take it from them.
    ZKManagedSceneObject second = PoolingManager::Create(bus.get());
    PoolingManager::Recycle(copy);
    PoolingManager::Recycle(first);
    // The pool size of 1 below shows that second holds the very object the stale handles once had.
    // Comparing object pointers would therefore not be enough to reject them.
    EXPECT_TRUE(second.activeInScene());
    EXPECT_TRUE(second.sceneObject()->ActiveSelf());
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(bus.get()));

    PoolingManager::Recycle(second);
    // Giving back twice must not list the instance as free twice, or two later callers would share
    // one object.
    PoolingManager::Recycle(second);
    PoolingManager::Recycle(ZKManagedSceneObject());
    EXPECT_EQ(pools->PoolSize(bus.get()), 1u);
    EXPECT_TRUE(PoolingManager::GetIsOneInPool(bus.get()));
}

TEST_F(PoolingManagerTest, RecyclingPutsTheInstanceBackUnderThePoolAtItsTemplatesScale) {
    engine::GameObject* cellModel = engine::GameObject::Create("Cell");
    ZKManagedSceneObject coin = PoolingManager::Create(bus.get());
    // A holder may move and rescale its instance. If the pool left it under the cell it would be
    // destroyed along with that cell, and the next user would get a coin at scale 0.1.
    coin.transform()->SetParent(cellModel->transform());
    coin.transform()->SetLocalScale(glm::vec3(0.1f));
    PoolingManager::Recycle(coin);
    engine::GameObject* instance = PoolingManager::Create(bus.get()).sceneObject();
    EXPECT_EQ(instance->transform()->Parent(), pools->transform());
    EXPECT_EQ(instance->transform()->LocalScale(), glm::vec3(2.0f));
}

TEST_F(PoolingManagerTest, DestroyingAPooledInstanceRecyclesItAndTemplatesStay) {
    ZKManagedSceneObject a = PoolingManager::Create(bus.get());
    engine::GameObject* instance = a.sceneObject();
    engine::Destroy(instance);
    // The frame gives a delayed destruction the chance to happen before the instance is checked.
    Frames(1);
    EXPECT_FALSE(instance->IsDestroyed());
    EXPECT_FALSE(a);
    EXPECT_TRUE(PoolingManager::GetIsOneInPool(bus.get()));

    // A template that lives in the scene is never destroyed through the pools.
    engine::GameObject* sceneTemplate = engine::GameObject::Create("Sign");
    sceneTemplate->SetActive(false);
    // Making and returning one instance gives the pools a record of this object as a template,
    // which is what the two destroy calls below run into.
    PoolingManager::Recycle(PoolingManager::Create(sceneTemplate));
    engine::Destroy(sceneTemplate);
    pools->DestroyObject(sceneTemplate);
    Frames(1);
    EXPECT_FALSE(sceneTemplate->IsDestroyed());

    // Anything else is destroyed as usual.
    engine::Ref<engine::GameObject> runnerPart(engine::GameObject::Create("Part"));
    PoolingManager::Recycle(runnerPart.Get());
    Frames(1);
    EXPECT_FALSE(runnerPart) << "destroyed";
}

TEST_F(PoolingManagerTest, AnInstanceDestroyedWithItsParentIsMadeAgain) {
    engine::GameObject* cell = engine::GameObject::Create("Cell");
    ZKManagedSceneObject coin = PoolingManager::Create(bus.get());
    coin.transform()->SetParent(cell->transform());
    // The coin goes down with its parent without passing through Recycle. The pool has to drop the
    // dead entry, which is why the size ends at 1 and not 2.
    engine::Destroy(cell);
    Frames(1);
    EXPECT_FALSE(coin);
    PoolingManager::Recycle(coin);
    ZKManagedSceneObject again = PoolingManager::Create(bus.get());
    ASSERT_TRUE(again);
    EXPECT_FALSE(again.sceneObject()->IsDestroyed());
    EXPECT_EQ(pools->PoolSize(bus.get()), 1u);
}

TEST_F(PoolingManagerTest, WithoutTemplateOrManagerNothingIsHandedOut) {
    EXPECT_FALSE(PoolingManager::Create(nullptr));
    EXPECT_FALSE(PoolingManager::CreateRandom({}));
    // A list of one makes the random choice certain.
    EXPECT_EQ(PoolingManager::CreateRandom({bus.get()}).templateObject(), bus.get());
    // Destroyed at once, so the next Create already runs without a manager and no frame is needed.
    // The pools pointer must not be used after this.
    engine::World::Get().DestroyImmediate(pools->gameObject());
    EXPECT_FALSE(PoolingManager::Create(bus.get()));
}

TEST_F(PoolingManagerTest, NukingDropsEveryInstanceAndEveryHandle) {
    ZKManagedSceneObject a = PoolingManager::Create(bus.get());
    // The handle is still out at this point, so handed-out instances have to go as well as free
    // ones.
    PoolingManager::_NUKE();
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_EQ(pools->InstanceCount(), 0u);
    EXPECT_TRUE(bus && !bus->IsDestroyed());
}

TEST_F(PoolingManagerTest, APickupGivesItsInstanceBackOnce) {
    PowerUpObject empty(ZKManagedSceneObject(), PowerUpType::Magnet);
    empty.Release();
    PowerUpObject magnet(PoolingManager::Create(bus.get()), PowerUpType::Magnet);
    magnet.Release();
    // Release clears the slot as well as freeing the instance, which leaves nothing for a second
    // Release to give back.
    EXPECT_FALSE(magnet.mesh.GetSlot());
    EXPECT_TRUE(PoolingManager::GetIsOneInPool(bus.get()));
}

}  // namespace
}  // namespace worldtest
