/*
 * Checks what a material keeps under its property names, how its render queue is chosen, and how
 * mesh renderers share materials or take a copy of their own. The material tests work on plain
 * objects, while the renderer tests need the engine fixture because they create game objects and
 * run frames. A renderer starts on a shared material and gets a private copy when one is asked
 * for, so recolouring one object leaves the rest alone. The later tests follow the list of active
 * renderers, whose order must survive objects leaving and coming back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

TEST(MaterialTest, PropertiesAreKeptPerNameWithSensibleDefaults) {
    Material m;
    EXPECT_EQ(m.Color(), glm::vec4(1.0f));
    EXPECT_EQ(m.MainTexture(), nullptr);
    EXPECT_EQ(m.GetTextureScale("_DetailTex"), glm::vec2(1.0f));
    EXPECT_EQ(m.GetTextureOffset("_DetailTex"), glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow", 0.25f), 0.25f);
    // Reading a missing property with a fallback must not create it.
    EXPECT_FALSE(m.HasProperty("_Glow"));

    auto tex = Texture2D::Solid({1, 0, 0, 1});
    // "_MainTex" and "_Color" are the names behind MainTexture and the unnamed colour setter, so
    // either way of access sees the same value.
    m.SetTexture("_MainTex", tex);
    m.SetTextureOffset("_MainTex", {0.5f, 0.0f});
    m.SetTextureScale("_DetailTex", {2.0f, 3.0f});
    m.SetFloat("_Glow", 0.8f);
    m.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(m.MainTexture(), tex);
    EXPECT_EQ(m.MainTextureOffset(), glm::vec2(0.5f, 0.0f));
    // Setting one property's scale leaves the others' alone.
    EXPECT_EQ(m.MainTextureScale(), glm::vec2(1.0f));
    EXPECT_EQ(m.GetTextureScale("_DetailTex"), glm::vec2(2.0f, 3.0f));
    // A scale can be set for a name that has no texture. The name then counts as a property all
    // the same, as the last check shows.
    EXPECT_EQ(m.GetTexture("_DetailTex"), nullptr);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.8f);
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(m.HasProperty("_Glow"));
    EXPECT_TRUE(m.HasProperty("_DetailTex"));
}

TEST(MaterialTest, TransparencyPicksTheQueueUnlessOneWasSetByHand) {
    Material m;
    EXPECT_EQ(m.GetRenderQueue(), RenderQueue::Geometry);
    m.SetTransparent(true);
    EXPECT_EQ(m.GetRenderQueue(), RenderQueue::Transparent);
    m.SetTransparent(false);
    EXPECT_EQ(m.GetRenderQueue(), RenderQueue::Geometry);
    // A queue set by hand stays through both switches; before that, each change of transparency
    // moved the queue.
    m.SetRenderQueue(3100);
    m.SetTransparent(true);
    m.SetTransparent(false);
    EXPECT_EQ(m.GetRenderQueue(), 3100);
}

TEST(MaterialTest, CopiesAreIndependent) {
    Material a;
    a.SetColor({1, 0, 0, 1});
    a.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    Material b(a);
    b.SetColor({0, 1, 0, 1});
    // The offsets are kept per name inside the material, so a copy that shared this storage would
    // change the first material here.
    b.SetTextureOffset("_MainTex", {0, 0});
    EXPECT_EQ(a.Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(a.MainTextureOffset(), glm::vec2(0.25f, 0.5f));
}

class MeshRendererTest : public testsupport::EngineTest {};

TEST_F(MeshRendererTest, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("coin");
    shared->SetColor({1, 1, 0, 1});
    MeshRenderer* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    MeshRenderer* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first call makes the copy and later calls return the same one, so changes made through
    // the pointer are kept.
    Material* own = a->GetMaterial();
    EXPECT_EQ(a->GetMaterial(), own) << "the copy is made once";
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(shared->Color(), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(b->SharedMaterial(), shared);
    EXPECT_TRUE(a->HasOwnMaterial());
    // Setting a shared material drops the private copy, even when it is the same material as
    // before.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->HasOwnMaterial());
}

TEST_F(MeshRendererTest, InstancesShareTheTemplatesMeshAndMaterial) {
    auto tmpl = GameObject::CreateTemplate("Coin");
    MeshRenderer* r = tmpl->AddComponent<MeshRenderer>();
    r->SetPrimitive(PrimitiveType::Cylinder);
    r->SetColorField({1, 0.8f, 0, 1});
    GameObject* one = Instantiate(tmpl.get());
    GameObject* two = Instantiate(tmpl.get());
    auto* r1 = one->GetComponent<MeshRenderer>();
    auto* r2 = two->GetComponent<MeshRenderer>();
    // The pointers themselves are equal: instances do not duplicate the mesh, and the material
    // stays shared until one of them asks for its own.
    EXPECT_EQ(r1->GetMesh(), r->GetMesh());
    EXPECT_EQ(r1->SharedMaterial(), r2->SharedMaterial());
    // Changing one instance's own material does not recolour the others.
    r1->GetMaterial()->SetColor({0, 0, 1, 1});
    EXPECT_EQ(r2->SharedMaterial()->Color(), glm::vec4(1, 0.8f, 0, 1));
    // Three renderers exist, but the template's is not listed, so only the two instances count.
    EXPECT_EQ(MeshRenderer::All().size(), 2u) << "templates stay out of the drawn set";
}

TEST_F(MeshRendererTest, OnlyActiveRenderersWithTrianglesAreDrawn) {
    GameObject* o = GameObject::Create("box");
    MeshRenderer* r = o->AddComponent<MeshRenderer>();
    EXPECT_FALSE(r->IsDrawable()) << "no mesh";
    r->SetMesh(Mesh::Box());
    EXPECT_TRUE(r->IsDrawable());
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsDrawable());
    r->SetEnabled(true);
    o->SetActive(false);
    EXPECT_FALSE(r->IsDrawable());
    EXPECT_TRUE(MeshRenderer::All().empty());
    o->SetActive(true);
    // Only the component is destroyed and its object stays active, so the empty list is due to the
    // renderer being gone. The frame lets the destruction take effect.
    Destroy(r);
    Frames(1);
    EXPECT_TRUE(MeshRenderer::All().empty());
}

// The draw order of equal surfaces falls back on the order renderers joined in, so leaving
// (one, many, most of the list at once, as a streamed piece of track does) keeps the others'.
TEST_F(MeshRendererTest, RenderersThatLeaveAndComeBackKeepTheJoinOrderOfTheRest) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 10; ++i) {
        objects.push_back(GameObject::Create("r" + std::to_string(i)));
        objects.back()->AddComponent<MeshRenderer>();
    }
    auto names = [] {
        std::string out;
        // Dropping the leading "r" leaves one digit per renderer, so the order reads as a short
        // string.
        for (MeshRenderer* r : MeshRenderer::All()) out += r->gameObject()->Name().substr(1);
        return out;
    };
    objects[3]->SetActive(false);
    EXPECT_EQ(names(), "012456789");
    // Six of the nine leave at once and in mixed order, which leaves 2, 4 and 7. Number 3 then
    // joins at the end, not in its old place, giving 2473.
    for (int i : {0, 5, 6, 8, 9, 1}) objects[static_cast<std::size_t>(i)]->SetActive(false);
    objects[3]->SetActive(true);
    EXPECT_EQ(names(), "2473");
    // Number 0 joins last (24730), 4 is destroyed (2730), and 7 leaves and comes back at the end
    // (2307).
    objects[0]->SetActive(true);
    Destroy(objects[4]);
    Frames(1);
    objects[7]->SetActive(false);
    objects[7]->SetActive(true);
    EXPECT_EQ(names(), "2307");
    // These renderers were never given a mesh, so being listed does not mean being drawable.
    for (MeshRenderer* r : MeshRenderer::All()) EXPECT_TRUE(r->IsDrawable() || !r->GetMesh());
}

TEST_F(MeshRendererTest, WorldBoundsFollowTheTransform) {
    GameObject* o = GameObject::Create("box");
    MeshRenderer* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Box({2, 2, 2}));
    o->transform()->SetPosition({5, 0, 0});
    o->transform()->SetLocalScale({1, 3, 1});
    o->transform()->SetEulerAngles({0, 45, 0});
    // A box of size 2 reaches 1 from its centre, and the y scale makes that 3. Turned by 45
    // degrees about y, its x reach is cos 45 + sin 45, the root of 2, since the bounds stay
    // aligned to the world's axes.
    const Bounds b = r->WorldBounds();
    EXPECT_NEAR(b.center.x, 5.0f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 3.0f, 1e-5f);
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-5f);
}

}  // namespace
