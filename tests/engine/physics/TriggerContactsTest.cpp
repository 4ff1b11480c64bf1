/*
 * Checks when two colliders are reported as touching, given that at least one of them is a
 * trigger. Each object carries a behaviour that writes down the name of whatever it was told of,
 * and the tests move or switch objects, run frames, and compare those lists. Contacts are worked
 * out as frames run, so a change shows after the next frame; a pair is told once when it meets and
 * again only after it has parted.
 */
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/TriggerContacts.h"

using namespace engine;

namespace {

// Notes every trigger contact its object is told of, by the other collider's object name.
class Toucher : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        // The name is stored as a string of its own, so the list stays readable after the other
        // object is destroyed.
        touched.push_back(other.gameObject()->Name());
        if (destroyOther) Destroy(other.gameObject());
    }
    std::vector<std::string> touched;
    bool destroyOther = false;
};

class TriggerContactsTest : public physicstest::PhysicsTest {
protected:
    // A named box collider with a Toucher on its object.
    Toucher* Named(const std::string& name, const glm::vec3& at, bool trigger, glm::vec3 size = glm::vec3(1.0f)) {
        BoxCollider* box = Box(at, size);
        // The box helper gives every object the same name, and the tests tell them apart by name.
        box->gameObject()->SetName(name);
        box->SetIsTrigger(trigger);
        return box->gameObject()->AddComponent<Toucher>();
    }
    using Names = std::vector<std::string>;
};

TEST_F(TriggerContactsTest, AColliderEnteringATriggerTellsBothObjectsOnce) {
    Toucher* gate = Named("gate", {0, 0, 0}, true);
    Toucher* bus = Named("bus", {0, 0, 5}, false);
    Frames(2);
    EXPECT_TRUE(gate->touched.empty()) << "nothing touches yet";

    // The gate ends at z = 0.5 and the bus now begins at 0.4, so they overlap by 0.1.
    bus->transform()->SetPosition({0, 0, 0.9f});
    Frames(1);
    EXPECT_EQ(gate->touched, Names{"bus"});
    EXPECT_EQ(bus->touched, Names{"gate"}) << "the collider that came in is told of the trigger";
    Frames(5);
    EXPECT_EQ(gate->touched.size(), 1u) << "a contact that lasts enters once";

    bus->transform()->SetPosition({0, 0, 5});
    // A frame has to run while the two are apart. Going straight from one touching place to the
    // other would be a single lasting contact.
    Frames(1);
    bus->transform()->SetPosition({0, 0, -1.0f});  // faces touching count
    Frames(1);
    EXPECT_EQ(gate->touched, (Names{"bus", "bus"})) << "leaving and coming back is a new contact";
}

TEST_F(TriggerContactsTest, OnlyTriggersMakeContactsAndNotWithTheirOwnObject) {
    Toucher* wall = Named("wall", {0, 0, 0}, false);
    Toucher* barrier = Named("barrier", {0.5f, 0, 0}, false);
    BoxCollider* own = wall->gameObject()->AddComponent<BoxCollider>();
    // Wall and barrier overlap but are both solid, so they make no contact themselves. The small
    // trigger spans x from -0.1 to 0.1 and meets the barrier, which begins at 0, and also the
    // wall's own box, which must not count.
    own->SetIsTrigger(true);
    own->SetSize(glm::vec3(0.2f));
    Frames(2);
    EXPECT_EQ(wall->touched, Names{"barrier"}) << "the wall's own trigger touches the barrier, not the wall";
    EXPECT_EQ(barrier->touched, Names{"wall"});

    // With its trigger turned solid, the wall's contact with the barrier ends, so the pair of
    // sensors is the one contact left to count.
    own->SetIsTrigger(false);
    Toucher* sensorA = Named("a", {10, 0, 0}, true);
    Toucher* sensorB = Named("b", {10.5f, 0, 0}, true);
    Frames(2);
    EXPECT_EQ(sensorA->touched, Names{"b"}) << "two triggers meeting are one contact";
    EXPECT_EQ(sensorB->touched, Names{"a"});
    EXPECT_EQ(TriggerContacts::Get().ContactCount(), 1u);
}

TEST_F(TriggerContactsTest, SwitchedOffOrDestroyedCollidersLeaveTheirContacts) {
    Toucher* gate = Named("gate", {0, 0, 0}, true);
    // The coin spans y from 0.35 to 0.65 and so reaches into the gate. Its pointer is not kept
    // because the gate destroys it on contact.
    Named("coin", {0, 0.5f, 0}, false, glm::vec3(0.3f));
    gate->destroyOther = true;
    Frames(1);
    EXPECT_EQ(gate->touched, Names{"coin"});
    Frames(2);
    EXPECT_EQ(TriggerContacts::Get().ContactCount(), 0u) << "the destroyed coin's contact is gone";

    // The car has to outlive its contact to meet the gate a second time.
    gate->destroyOther = false;
    Toucher* car = Named("car", {0, 0, 0.5f}, false);
    Frames(1);
    gate->gameObject()->SetActive(false);
    // The gate must be off while a frame runs, so that the contact is dropped before it returns.
    // The car never moved, yet both sides are told again.
    Frames(1);
    gate->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(gate->touched, (Names{"coin", "car", "car"})) << "a trigger switched back on meets again";
    EXPECT_EQ(car->touched, (Names{"gate", "gate"}));
}

}  // namespace
