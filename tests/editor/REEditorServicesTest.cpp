// The editor's material cache, log capture and scene-model helpers.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorWindows.h"
#include "editor/REBaseInstance.h"
#include "editor/REMaterialManager.h"
#include "editor/RESelectableObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "leveldata/REUtility.h"

namespace editortest {
namespace {

using engine::GameObject;

// Each call builds a material of its own, so two renderers given one texture start out with
// different materials. That they share one later can only be the material manager's doing. A null
// texture leaves a material without a main texture.
engine::MeshRenderer* RendererWith(GameObject* parent, std::shared_ptr<engine::Texture2D> texture) {
    GameObject* child = GameObject::Create("Part", parent->transform());
    auto* renderer = child->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetMainTexture(std::move(texture));
    renderer->SetSharedMaterial(material);
    return renderer;
}

using REEditorServicesTest = EditorTest;

TEST_F(REEditorServicesTest, RenderersSharingATextureShareOneMaterialOfTheLookAskedFor) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2, glm::vec4(1.0f));
    GameObject* model = GameObject::Create("Model");
    engine::MeshRenderer* a = RendererWith(model, texture);
    engine::MeshRenderer* b = RendererWith(model, texture);
    engine::MeshRenderer* plain = RendererWith(model, nullptr);
    REMaterialManager& materials = REMaterialManager::Instance();

    // The flags are alpha, then semi. With alpha off the semi flag changes nothing, so the result
    // is the plain unlit, opaque material, and the renderer without a texture loses even the
    // material it came with.
    materials.SetAllChildRenderersBasic(model, false, true);
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_EQ(a->SharedMaterial(), materials.GetBasicMaterial(texture)) << "semi counts only with alpha";
    EXPECT_TRUE(a->SharedMaterial()->Unlit());
    EXPECT_FALSE(a->SharedMaterial()->Transparent());
    EXPECT_EQ(plain->SharedMaterial(), nullptr) << "no texture, no material";

    materials.SetAllChildRenderersBasic(model, true, true);
    EXPECT_EQ(a->SharedMaterial(), materials.GetSemiAlphaMaterial(texture));
    // With the third argument left out the look is plain alpha, not semi-alpha. The renderers
    // already hold manager materials by now, so this also shows that the texture is still found
    // after earlier swaps.
    materials.SetAllChildRenderersBasic(model, true);
    EXPECT_EQ(b->SharedMaterial(), materials.GetBasicAlphaMaterial(texture));
    EXPECT_TRUE(b->SharedMaterial()->Transparent());
    EXPECT_NE(materials.GetSemiAlphaMaterial(texture), materials.GetBasicAlphaMaterial(texture));
    EXPECT_EQ(materials.GetBasicMaterial(nullptr), nullptr);
}

TEST_F(REEditorServicesTest, TheLogCaptureKeepsTheLastFiveThousandLinesAndAnErrorOpensTheLogWindow) {
    for (int i = 1; i <= 5001; ++i) REMain::DebugLogCallback("line " + std::to_string(i), "", RELog::Type::Log);
    ASSERT_EQ(REMain::DebugLogs.size(), 5000u);
    EXPECT_EQ(REMain::DebugLogs.front().Message, "line 2");
    EXPECT_EQ(REMain::DebugLogs.back().Message, "line 5001");

    REMain::DebugLogCallback("boom", "at frame 3", RELog::Type::Exception);
    EXPECT_EQ(REMain::DebugLogs.back().Message, "boom\nat frame 3");
    // The window object is fetched before an editor exists and asked again after one has started,
    // so every check looks at the same window.
    const auto logs = RunEdit::BaseWindow::GetWindow<RunEdit::DebugLogWindow>();
    EXPECT_FALSE(logs->IsOpen()) << "no editor runs, so no window opens";

    StartEditor();
    // A warning is captured like any other line but must not open the window; the error after it
    // must.
    REMain::DebugLogCallback("careful", "", RELog::Type::Warning);
    EXPECT_FALSE(logs->IsOpen());
    REMain::DebugLogCallback("broken", "", RELog::Type::Error);
    EXPECT_TRUE(logs->IsOpen()) << "an error opens the log window";
}

TEST_F(REEditorServicesTest, ModelHelpersCountTrianglesPerMeshAndKeepWhatIsAlreadyThere) {
    GameObject* model = GameObject::Create("Model");
    // Index counts that are no multiple of three tell the two ways of rounding apart: 7 / 3 + 8 /
    // 3 gives 2 + 2 = 4, while dividing the sum, 15 / 3, would give 5.
    for (int indices : {7, 8}) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->EditIndices().assign(static_cast<std::size_t>(indices), 0u);
        GameObject::Create("Part", model->transform())->AddComponent<engine::MeshRenderer>()->SetMesh(mesh);
    }
    EXPECT_EQ(REUtility::CalculateObjectTriangleCount(model), 4) << "7 / 3 + 8 / 3, each rounded down";
    EXPECT_EQ(REUtility::CalculateObjectTriangleCount(nullptr), 0);

    GameObject* box = GameObject::Create("Box", model->transform());
    // The collider reaches half a unit to each side of its centre, so on its own it spans 4.5 to
    // 5.5. The upper corner comes from it, while the lower one stays at the origin.
    box->transform()->SetPosition({5, 5, 5});
    box->AddComponent<engine::BoxCollider>();
    glm::vec3 lo, hi;
    REUtility::CalculateColliderBounds(model, lo, hi);
    EXPECT_EQ(lo, glm::vec3(0.0f)) << "the box always holds the origin";
    EXPECT_EQ(hi, glm::vec3(5.5f));

    auto first = std::make_shared<REBaseInstance>();
    auto second = std::make_shared<REBaseInstance>();
    REUtility::ApplyMouseSelectorsToSceneObject(model, first);
    // The second pass meets objects that already carry a selector. It must neither add another nor
    // point the present one at the new object.
    REUtility::ApplyMouseSelectorsToSceneObject(model, second);
    EXPECT_EQ(box->GetComponents<RESelectableObject>().size(), 1u);
    // The selector holds its editor object weakly, so the test has to keep `first` alive for this
    // check.
    EXPECT_EQ(box->GetComponent<RESelectableObject>()->REObject.lock(), first) << "the first object stays";

    GameObject* part = model->transform()->GetChild(0)->gameObject();
    REUtility::ApplyMeshCollidersToSceneObject(model);
    // Run twice on purpose: a part that already has a mesh collider must not get a second one.
    REUtility::ApplyMeshCollidersToSceneObject(model);
    EXPECT_EQ(part->GetComponents<engine::MeshCollider>().size(), 1u);
    // A null model is reported in the log and does not end the test with an exception.
    REUtility::ApplyMeshCollidersToSceneObject(nullptr);
    EXPECT_TRUE(engine::Log::Contains("ApplyMeshCollidersToSceneObject: NullReferenceException"));

    // A model whose editor object is gone selects nothing and says so.
    first.reset();
    StartEditor();
    // The selector's weak reference has expired, so the click finds no object to select. The log
    // line carries the name of the game object, which is how a broken one can be found in the
    // scene.
    box->GetComponent<RESelectableObject>()->OnMouseDown();
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_TRUE(engine::Log::Contains("This selectable object has gone seriously wrong! (Box)"));
}

}  // namespace
}  // namespace editortest
