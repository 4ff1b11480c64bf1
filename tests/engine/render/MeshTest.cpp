/*
 * Runs mesh builders through one shared check of counts, attribute arrays, bounds and winding,
 * then tests direct edits of a mesh. A table row supplies a build function and the numbers its
 * result must match, and the parameterised test runs once for each row. The later tests cover size
 * and segment limits, the refusal of bad indices, and the version number that grows with edits.
 * The geometry is left-handed: a face is seen from the side where its corners run clockwise.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/epsilon.hpp>

#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// The size is the full extent along each axis, not half of it, and a flat shape has 0 on the axis
// it lacks. An open shape sets closed to false because the direction away from its centre says
// nothing about its front.
struct BuilderCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> build;
    std::size_t vertices, triangles;
    glm::vec3 size;
    bool closed;  // a solid whose every face looks away from its centre
};

class MeshBuilderTest : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(MeshBuilderTest, HasTheExpectedShapeWithUnitNormalsAndOutwardClockwiseFaces) {
    const BuilderCase& c = GetParam();
    auto mesh = c.build();
    // Fatal on a mismatch, unlike the checks after it, since the rest of the test has little
    // meaning on the wrong set of vertices.
    ASSERT_EQ(mesh->VertexCount(), c.vertices);
    EXPECT_EQ(mesh->TriangleCount(), c.triangles);
    EXPECT_EQ(mesh->Normals().size(), mesh->VertexCount());
    EXPECT_EQ(mesh->Uvs().size(), mesh->VertexCount());
    EXPECT_EQ(mesh->Colors().size(), mesh->VertexCount());
    for (const auto& n : mesh->Normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh->GetBounds().Size(), c.size, 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh->GetBounds().center, glm::vec3(0.0f), 1e-4f)));

    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& idx = mesh->Indices();
    // Each step takes three indices, so the reads at t + 1 and t + 2 rely on the index count being
    // a multiple of three. The range checks come before the vertices are read.
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        ASSERT_LT(idx[t], v.size());
        ASSERT_LT(idx[t + 1], v.size());
        ASSERT_LT(idx[t + 2], v.size());
        const glm::vec3 a = v[idx[t]], b = v[idx[t + 1]], d = v[idx[t + 2]];
        // With a = (0,0,0), b = (0,1,0) and d = (1,0,0) the cross product is (0,0,-1), towards a
        // viewer at -Z who sees those corners run clockwise. Swapping two corners would flip the
        // sign.
        const glm::vec3 face = glm::cross(b - a, d - a);
        ASSERT_GT(glm::length(face), 0.0f) << c.name << ": a triangle with no area, #" << t / 3;
        // Clockwise seen from the front: the face normal agrees with the vertex normals...
        EXPECT_GT(glm::dot(face, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]), 0.0f) << c.name << " triangle " << t / 3;
        // ...and on a solid it points away from the middle.
        if (c.closed) {
            // The centroid can serve as the outward direction because the bounds were checked to
            // be centred on the origin.
            EXPECT_GT(glm::dot(face, (a + b + d) / 3.0f), 0.0f) << c.name << " triangle " << t / 3;
        }
    }
}

// A ring has one vertex more than its segments, so 12 segments give 13. The plane with 4 divisions
// has 5 * 5 = 25 vertices and 4 * 4 * 2 = 32 triangles. The sphere has 7 * 13 = 91 vertices, and
// its 144 triangles drop by 12 at each pole to 120.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshBuilderTest,
    ::testing::Values(
        BuilderCase{"box", [] { return Mesh::Box({2, 3, 4}); }, 24, 12, {2, 3, 4}, true},
        BuilderCase{"plane", [] { return Mesh::Plane({10, 6}, 4); }, 25, 32, {10, 0, 6}, false},
        BuilderCase{"quad", [] { return Mesh::Quad({2, 1}); }, 4, 2, {2, 1, 0}, false},
        // Side: two rings of 13; each cap: a centre and a ring of 13.
        BuilderCase{"cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f, 12); }, 26 + 28, 24 + 24, {1, 2, 1}, true},
        // 7 rings of 13; the pole bands lose their collapsed halves.
        BuilderCase{"sphere", [] { return Mesh::Sphere(1.0f, 12, 6); }, 91, 12 * 6 * 2 - 24, {2, 2, 2}, true},
        // Two hemispheres of 5 rings each, joined by the straight band.
        BuilderCase{"capsule", [] { return Mesh::Capsule(0.5f, 3.0f, 8, 4); }, 90, 8 * 9 * 2 - 16, {1, 3, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, QuadFacesACameraLookingAlongPlusZ) {
    auto quad = Mesh::Quad();
    for (const auto& n : quad->Normals()) EXPECT_EQ(n, glm::vec3(0, 0, -1));
}

TEST(MeshTest, CapsuleShorterThanItsWidthBecomesASphere) {
    // A radius of 1 needs a height of at least 2, so the requested 0.5 gives way and the bounds
    // come out as 2 on each axis.
    auto capsule = Mesh::Capsule(1.0f, 0.5f, 8, 4);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(capsule->GetBounds().Size(), glm::vec3(2.0f), 1e-4f)));
}

TEST(MeshTest, PrimitiveShapesKeepSizesPositiveAndSegmentsBounded) {
    // The negative width is used by its magnitude, so -2 becomes 2, and the zero depth is raised
    // to something above zero.
    auto box = Mesh::Primitive({PrimitiveType::Box, {-2, 1, 0}});
    EXPECT_TRUE(glm::all(glm::greaterThan(box->GetBounds().Size(), glm::vec3(0.0f))));
    EXPECT_NEAR(box->GetBounds().Size().x, 2.0f, 1e-5f);
    auto huge = Mesh::Primitive({PrimitiveType::Sphere, glm::vec3(1), 1.0f, 2.0f, 1000000});
    EXPECT_LT(huge->VertexCount(), 20000u);
    EXPECT_EQ(PrimitiveTypeFromName("Capsule"), PrimitiveType::Capsule);
    EXPECT_EQ(PrimitiveTypeFromName("teapot"), std::nullopt);
}

TEST(MeshTest, RejectsIndicesThatDoNotMakeTrianglesOfItsVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(mesh.SetIndices({0, 1, 2}));
    // Two indices do not fill a triangle, and in the next call index 3 is past the last vertex, 2.
    // A refused call leaves the earlier list in place.
    EXPECT_FALSE(mesh.SetIndices({0, 1}));
    EXPECT_FALSE(mesh.SetIndices({0, 1, 3}));
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(MeshTest, EditsBumpTheVersionAndRecalculateNormalsAndBounds) {
    Mesh mesh;
    const auto v0 = mesh.Version();
    // One clockwise triangle seen from -Z, in the XY plane.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // Indices go in after the vertices because they are checked against the vertices the mesh has.
    mesh.SetIndices({0, 1, 2});
    EXPECT_GT(mesh.Version(), v0);
    mesh.RecalculateNormals();
    for (const auto& n : mesh.Normals()) EXPECT_EQ(n, glm::vec3(0, 0, -1));
    EXPECT_EQ(mesh.GetBounds().Min(), glm::vec3(0, 0, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), glm::vec3(1, 1, 0));
    // Sampled again so that the next comparison measures the colour change alone.
    const auto v1 = mesh.Version();
    mesh.SetColor({1, 0, 0, 1});
    EXPECT_GT(mesh.Version(), v1);
    EXPECT_EQ(mesh.Colors().size(), 3u);
    Mesh copy(mesh);
    EXPECT_NE(copy.Id(), mesh.Id());
    EXPECT_EQ(copy.Vertices(), mesh.Vertices());
}

}  // namespace
