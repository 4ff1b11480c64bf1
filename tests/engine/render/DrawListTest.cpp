/*
 * Checks which boxes a camera's draw list holds and in what order. The fixture puts a camera at z
 * = -10 looking along +Z, the tests add named boxes with a material, layer and sorting order, and
 * the list is compared as a row of names. Each query builds a new list from the current state, so
 * a test can change the camera and ask again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/DrawList.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class DrawListTest : public testsupport::EngineTest {
protected:
    Camera* camera = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        camera = GameObject::Create("Cam")->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
    }
    // Without a material the box still takes part, ahead of the transparent ones. The renderer is
    // returned so that a call can go on to set its sorting order.
    MeshRenderer* Add(const char* name, const glm::vec3& at, std::shared_ptr<Material> material = nullptr, int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform()->SetPosition(at);
        MeshRenderer* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Box());
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    std::vector<std::string> Drawn() {
        detail::DrawList list;
        list.Build(*camera);
        std::vector<std::string> names;
        for (const auto& item : list.Items()) names.push_back(item.renderer->Name());
        return names;
    }
};

TEST_F(DrawListTest, OpaqueFrontToBackThenTransparentBackToFront) {
    auto glass = std::make_shared<Material>();
    glass->SetTransparent(true);
    auto solid = std::make_shared<Material>();
    Add("glass near", {0, 0, 0}, glass);
    Add("solid far", {0, 0, 20}, solid);
    Add("glass far", {0, 0, 20}, glass);
    Add("solid near", {0, 0, 0}, solid);
    // The boxes are 10 and 30 units from the camera. Near solids first lets the depth test skip
    // hidden pixels behind them; glass must go far to near because each layer blends over what is
    // already drawn.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"solid near", "solid far", "glass far", "glass near"}));
}

TEST_F(DrawListTest, QueueThenSortingOrderComeBeforeDistance) {
    auto overlay = std::make_shared<Material>();
    overlay->SetRenderQueue(RenderQueue::Overlay);
    auto glass = std::make_shared<Material>();
    glass->SetTransparent(true);
    Add("overlay", {0, 0, 30}, overlay);
    Add("back sprite", {0, 0, 0}, glass)->SetSortingOrder(-1);
    Add("front sprite", {0, 0, 25}, glass)->SetSortingOrder(2);
    Add("plain", {0, 0, 5});
    // By distance alone the front sprite, 35 units away, would be drawn before the back one at 10;
    // the sorting orders -1 and 2 turn that round. The overlay is the farthest of all and still
    // last, because its queue decides first.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"plain", "back sprite", "front sprite", "overlay"}));
}

TEST_F(DrawListTest, LeavesOutUnseenLayersAndWhatIsOutsideTheView) {
    Add("seen", {0, 0, 0});
    Add("ui layer", {0, 0, 5}, nullptr, 5);
    Add("behind", {0, 0, -30});
    Add("far left", {-500, 0, 5});
    Add("beyond far plane", {0, 0, 2000});
    Add("edge straddler", {0, 6.3f, 0});  // the box pokes into the top of the view
    // The mask drops layer 5 alone. The "ui layer" box stands inside the view, so nothing but its
    // layer hides it.
    camera->SetCullingMask(~(1u << 5));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"seen", "edge straddler"}));
    // This replaces the mask instead of adding to it: only layer 5 is seen afterwards, and "seen"
    // drops out.
    camera->SetLayersField({5});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"ui layer"}));
}

TEST_F(DrawListTest, OrthographicCamerasSortTransparentSpritesByDepthAlongTheView) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(20.0f);
    auto glass = std::make_shared<Material>();
    glass->SetTransparent(true);
    // Far off to the side but nearer in depth: drawn last, on top.
    Add("near but aside", {11, 0, 1}, glass);
    Add("far but centred", {0, 0, 3}, glass);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"far but centred", "near but aside"}));
    camera->SetTransparencySortMode(TransparencySortMode::Perspective);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"near but aside", "far but centred"}));
}

}  // namespace
