/*
 * Checks the life of game objects and their components: activation, callbacks, frames,
 * destruction, copying, lookup, messages and events. The Recorder component writes its callbacks
 * as "label:Callback" into a journal shared by its instances and counts its updates separately, so
 * tests compare the journal with the expected order. Activation acts at once, while Start, Update
 * and the completion of Destroy need Frames. Handles of type Ref are used to see whether an object
 * is still there after a frame.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

using namespace engine;
using coretest::Recorder;

namespace {

class GameObjectTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        coretest::RegisterTestComponents();
        // The journal is static and keeps entries from earlier tests, so it is emptied before each
        // one.
        Recorder::Journal().clear();
    }
    std::vector<std::string>& J() { return Recorder::Journal(); }
};

// Switching the parent off leaves the child's own flag alone; just the combined state changes, and
// it comes back with the parent.
TEST_F(GameObjectTest, ActiveSelfAndActiveInHierarchyDiffer) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(GameObjectTest, AwakeOnceEnableAndDisableFollowTheHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>()->label = "c";
    // Awake ran inside AddComponent, before the label was set.
    J().clear();
    // Four entries come from six calls. The parent's first off and on give a disable and an
    // enable, and the child's own off gives another disable. The parent's second off finds the
    // child already inactive and adds nothing, and the last call enables it again.
    parent->SetActive(false);
    parent->SetActive(true);
    child->SetActive(false);
    parent->SetActive(false);
    child->SetActive(true);  // still hidden by the parent: nothing happens
    parent->SetActive(true);
    EXPECT_EQ(J(), (std::vector<std::string>{"c:OnDisable", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST_F(GameObjectTest, InactiveObjectsAwakeOnlyWhenFirstActivated) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    // On an inactive object AddComponent does not run Awake, so the label set afterwards is
    // already in place when the first entries are written.
    auto* r = o->AddComponent<Recorder>();
    EXPECT_TRUE(J().empty());
    r->label = "x";
    o->SetActive(true);
    EXPECT_EQ(J(), (std::vector<std::string>{"x:Awake", "x:OnEnable"}));
}

TEST_F(GameObjectTest, StartRunsBeforeTheFirstUpdateAndDisabledBehavioursDoNotUpdate) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    r->label = "r";
    Frames(1);
    // The update has run by now but writes no journal entry, so Start is still the last one.
    EXPECT_EQ(J().back(), "r:Start");
    EXPECT_EQ(r->updates, 1);
    r->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(r->updates, 1);
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(r->updates, 2);
    // Enabling the behaviour again resumes updates without a second Start.
    EXPECT_EQ(std::count(J().begin(), J().end(), "r:Start"), 1);
}

TEST_F(GameObjectTest, DestroyHappensAtTheEndOfTheFrameAndHandlesReadNone) {
    GameObject* o = GameObject::Create("o");
    GameObject* child = GameObject::Create("child", o->transform());
    auto* r = child->AddComponent<Recorder>();
    r->label = "r";
    // Handles to the object, to a component on its child and to the child's transform, because
    // destroying the root must take the whole tree with it. After the frame just these are asked,
    // not the raw pointers.
    Ref<GameObject> handle(o);
    Ref<Recorder> component(r);
    Ref<Transform> childTransform(child->transform());
    Destroy(o);
    EXPECT_TRUE(handle);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(World::Get().Find("o"), nullptr);
    EXPECT_EQ(J().back(), "r:OnDestroy");
}

TEST_F(GameObjectTest, DelayedDestroyWaitsForGameTime) {
    GameObject* o = GameObject::Create("o");
    Ref<GameObject> handle(o);
    Destroy(o, 0.5f);
    // With about a sixtieth of a second per frame, 20 frames make 0.33 s, short of the delay, and
    // 40 make 0.67 s, past it.
    Frames(20);
    EXPECT_TRUE(handle);
    Frames(20);
    EXPECT_FALSE(handle);
}

TEST_F(GameObjectTest, InstantiateCopiesTheWholeTreeAndPointsInnerReferencesAtTheCopy) {
    auto tpl = GameObject::CreateTemplate("bus");
    tpl->SetTag("Obstacle");
    tpl->SetLayer(9);
    GameObject* wheel = tpl->AddTemplateChild("wheel");
    wheel->transform()->SetLocalPosition({1, 0, 2});
    auto* r = tpl->AddComponent<Recorder>();
    r->label = "bus";
    // One reference points into the template's own tree and the other, on the wheel, to an object
    // outside it. The copy must redirect the first to its own wheel and keep the second as it is.
    r->buddy = Ref<GameObject>(wheel);
    GameObject* outside = GameObject::Create("outside");
    wheel->AddComponent<Recorder>()->buddy = Ref<GameObject>(outside);
    EXPECT_TRUE(J().empty()) << "templates get no callbacks";

    GameObject* copy = Instantiate(tpl.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Tag(), "Obstacle");
    EXPECT_EQ(copy->Layer(), 9);
    Transform* copiedWheel = copy->transform()->Find("wheel");
    ASSERT_NE(copiedWheel, nullptr);
    EXPECT_NE(copiedWheel->gameObject(), wheel);
    EXPECT_EQ(copiedWheel->LocalPosition(), glm::vec3(1, 0, 2));
    auto* copiedRecorder = copy->GetComponent<Recorder>();
    ASSERT_NE(copiedRecorder, nullptr);
    EXPECT_EQ(copiedRecorder->label, "bus");
    EXPECT_EQ(copiedRecorder->buddy.Get(), copiedWheel->gameObject());
    EXPECT_EQ(copiedWheel->gameObject()->GetComponent<Recorder>()->buddy.Get(), outside);
    // The entry can carry this label just when the fields are copied before Awake runs.
    EXPECT_EQ(std::count(J().begin(), J().end(), "bus:Awake"), 1);
    // The template itself is untouched and cannot be destroyed by accident.
    Destroy(tpl.get());
    Frames(1);
    EXPECT_FALSE(tpl->IsDestroyed());
    // The template's own reference still points at its own wheel, so redirecting the copy's did
    // not touch the source.
    EXPECT_EQ(r->buddy.Get(), wheel);
}

// The template's position is taken as local to the new parent: (0, 1, 0) under a cell at (0, 0,
// 40) ends up at (0, 1, 40) in the world.
TEST_F(GameObjectTest, InstantiateUnderAParentKeepsLocalPose) {
    auto tpl = GameObject::CreateTemplate("coin");
    tpl->transform()->SetLocalPosition({0, 1, 0});
    GameObject* parent = GameObject::Create("cell");
    parent->transform()->SetPosition({0, 0, 40});
    GameObject* coin = Instantiate(tpl.get(), parent->transform());
    EXPECT_EQ(coin->transform()->Parent(), parent->transform());
    EXPECT_EQ(coin->transform()->Position(), glm::vec3(0, 1, 40));
}

TEST_F(GameObjectTest, SendMessageReachesRegisteredHandlersAndLogsMisses) {
    GameObject* o = GameObject::Create("GameAudio");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_TRUE(World::Get().SendMessage("GameAudio", "Hello", "from the other side"));
    EXPECT_EQ(r->lastMessage, "from the other side");
    // Both kinds of miss, an unknown object and an unknown message, return false and leave their
    // own log line instead of throwing.
    EXPECT_FALSE(World::Get().SendMessage("Nobody", "Hello", "x"));
    EXPECT_TRUE(Log::Contains("no object named 'Nobody'"));
    EXPECT_FALSE(World::Get().SendMessage("GameAudio", "Missing", "x"));
    EXPECT_TRUE(Log::Contains("'Missing' has no receiver"));
}

TEST_F(GameObjectTest, FindsObjectsByTypeAndTag) {
    GameObject* a = GameObject::Create("a");
    a->SetTag("Player");
    a->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>();
    // An inactive object is left out of a search by type until the search is told to include it,
    // so the counts are 1 and then 2.
    b->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>()->gameObject(), a);
    EXPECT_EQ(World::Get().FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(World::Get().FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(World::Get().FindWithTag("Player"), a);
    EXPECT_EQ(World::Get().FindWithTag("Nothing"), nullptr);
}

TEST_F(GameObjectTest, EventSubscriptionsDieWithTheirSubscriber) {
    Event<int> changed;
    GameObject* o = GameObject::Create("listener");
    auto* r = o->AddComponent<Recorder>();
    int seen = 0;
    // This subscription is tied to the component and ends with it, while the next one lasts until
    // its token is removed. The weights 1 and 100 tell them apart in the sum.
    changed.Add(r, [&](int v) { seen += v; });
    auto token = changed.Add([&](int v) { seen += 100 * v; });
    changed.Invoke(1);
    EXPECT_EQ(seen, 101);
    Destroy(o);
    Frames(1);
    changed.Invoke(1);
    // Just the free subscription added its 100, going from 101 to 201. Once it is removed too, the
    // event is empty, so the dead subscriber has left no entry behind.
    EXPECT_EQ(seen, 201);
    changed.Remove(token);
    changed.Invoke(1);
    EXPECT_EQ(seen, 201);
    EXPECT_TRUE(changed.Empty());
}

// Counts before it throws, so the number shows how often Update was entered even though it never
// finishes.
class Faulty : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("broken button");
    }
};

TEST_F(GameObjectTest, AThrowingBehaviourIsLoggedAndTheFrameGoesOn) {
    auto* faulty = GameObject::Create("faulty")->AddComponent<Faulty>();
    auto* after = GameObject::Create("after")->AddComponent<Recorder>();
    Frames(2);
    // Two updates in two frames mean that a behaviour that throws is called again in the next
    // frame, and the object made after it still gets its turn.
    EXPECT_EQ(faulty->updates, 2);
    EXPECT_EQ(after->updates, 2);
    // The text holds the class with its namespace and the type of the exception, so renaming or
    // moving Faulty changes what is expected here.
    EXPECT_TRUE(Log::Contains("Update of 'faulty' ((anonymous namespace)::Faulty) threw std::runtime_error: broken button"));
}

TEST_F(GameObjectTest, ADestroyInterceptorCanTakeObjectsBack) {
    GameObject* pooled = GameObject::Create("pooled");
    // Returning true means the interceptor has taken the object over and it is not destroyed;
    // false lets destruction go on for other objects.
    World::Get().SetDestroyInterceptor([&](GameObject* o) {
        if (o != pooled) return false;
        o->SetActive(false);
        return true;
    });
    Destroy(pooled);
    Frames(1);
    EXPECT_FALSE(pooled->IsDestroyed());
    EXPECT_FALSE(pooled->ActiveSelf());
    // The interceptor holds a reference to a local variable of this test, so it must be removed
    // before the test returns.
    World::Get().SetDestroyInterceptor(nullptr);
}

}  // namespace
