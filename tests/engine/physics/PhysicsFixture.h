/*
 * Gives the physics tests a shared base class that creates objects carrying one collider, a vector
 * comparison, and a closed cube for mesh colliders. Each collider helper goes through Make, which
 * creates and places the object, then adds the collider and sets its shape, so a test can query at
 * once. The returned pointers are borrowed: the helpers keep no list and free nothing.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physicstest {

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A closed cube of unit size around the origin, wound clockwise seen from outside.
inline void UnitCube(std::vector<glm::vec3>& v, std::vector<std::uint32_t>& idx) {
    // Corners 0 to 3 lie at z = -0.5 and 4 to 7 behind them at z = 0.5, in the same order around
    // the square.
    v = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
         {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
    // Each face as a quad p0..p3 seen from outside going clockwise; triangles (p0,p1,p2), (p0,p2,p3).
    const std::uint32_t faces[6][4] = {{3, 7, 6, 2}, {0, 1, 5, 4}, {4, 5, 6, 7},
                                       {0, 3, 2, 1}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    // The points are replaced as a whole but the indices are appended, so old ones must go first.
    idx.clear();
    // Makes 12 triangles from 36 indices; the top face {3, 7, 6, 2} becomes (3, 7, 6) and (3, 6,
    // 2).
    for (const auto& f : faces) idx.insert(idx.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
}

// Public helpers, so table rows can build their colliders through the fixture.
class PhysicsTest : public testsupport::EngineTest {
public:
    engine::GameObject* Make(const std::string& name, const glm::vec3& position, int layer = 0) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetPosition(position);
        o->SetLayer(layer);
        return o;
    }
    engine::BoxCollider* Box(const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f), int layer = 0) {
        auto* c = Make("box", position, layer)->AddComponent<engine::BoxCollider>();
        c->SetSize(size);
        return c;
    }
    engine::SphereCollider* Sphere(const glm::vec3& position, float radius = 0.5f, int layer = 0) {
        auto* c = Make("sphere", position, layer)->AddComponent<engine::SphereCollider>();
        c->SetRadius(radius);
        return c;
    }
    engine::MeshCollider* MeshCube(const glm::vec3& position, int layer = 0) {
        std::vector<glm::vec3> v;
        std::vector<std::uint32_t> idx;
        UnitCube(v, idx);
        auto* c = Make("mesh", position, layer)->AddComponent<engine::MeshCollider>();
        // Expect is used here because an assert returns without a value and can't stand in a
        // function that returns a pointer.
        EXPECT_TRUE(c->SetTriangles(v, idx));
        return c;
    }
    // Reports whether anything lies straight below the point, at any distance. The hit may be left
    // null when just the answer matters.
    static bool Down(const glm::vec3& from, engine::RaycastHit* hit = nullptr, int mask = engine::Physics::AllLayers) {
        return engine::Physics::Raycast(from, glm::vec3(0, -1, 0), engine::Physics::Infinity, mask, hit);
    }
};

}  // namespace physicstest
