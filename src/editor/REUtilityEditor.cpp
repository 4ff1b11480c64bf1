// REUtility's helpers of the editor's panels and scene models.
#include <algorithm>
#include <exception>

#include "editor/REBaseInstance.h"
#include "editor/RESelectableObject.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/REUtility.h"

using engine::Gui;
using engine::GuiRect;
using engine::Input;
using engine::KeyCode;

namespace {

// Offers the editor panels outlined and shadowed text, a click test and modifier key checks, and
// prepares scene models for picking and measuring. Picking takes two steps: mesh colliders are
// added to rendered objects, then selectors are added to whatever has a collider, so a model
// without colliders needs them in that order. Both steps skip objects already equipped and can be
// repeated, and both log failures instead of passing them to the caller.
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Null objects are reported as such, anything else thrown as an exception; either stops the
// set-up, and what was added before stays.
struct NullReference {};

// Runs fn at once on the caller's stack, so its lambda may capture by reference. NullReference
// does not derive from std::exception and needs its own handler; anything thrown that is neither
// kind passes through to the caller.
template <class Fn>
void Reported(const char* function, Fn&& fn) {
    try {
        fn();
    } catch (const NullReference&) {
        ZKDebug::LogError(std::string(function) + ": NullReferenceException");
    } catch (const std::exception& e) {
        ZKDebug::LogError(std::string(function) + ": Exception: " + e.what());
    }
}

}  // namespace

// Draws a shadow: the layout call places the black copy, then the coloured text goes one unit up
// and left of it. With the slot at (10, 20) the coloured copy lands at (9, 19). The caller's
// colour is restored before that second draw.
void REUtility::Label(std::string_view text, const engine::GuiStyle* style) {
    const glm::vec4 color = Gui::Color();
    Gui::SetColor(kBlack);
    Gui::Label(text, style);
    Gui::SetColor(color);
    Gui::Label(Add(Gui::LastRect(), {-1.0f, -1.0f}), text, style);
}

void REUtility::Label(std::string_view text) {
    // This first draw reserves the layout slot; the ones below reuse its rectangle and take no
    // further space.
    Gui::Label(text);
    const GuiRect laid = Gui::LastRect();
    const glm::vec4 color = Gui::Color();
    Gui::SetColor(kBlack);
    // Four black copies on the diagonals form the outline: for a slot at (10, 20) they lie at (11,
    // 21), (9, 19), (9, 21) and (11, 19). The last draw in the caller's colour covers their
    // middle.
    for (const glm::vec2 offset : {glm::vec2(1, 1), glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1)}) {
        Gui::Label(Add(laid, offset), text);
    }
    Gui::SetColor(color);
    Gui::Label(laid, text);
}

GuiRect REUtility::Add(const GuiRect& src, const glm::vec2& offset) {
    return {src.x + offset.x, src.y + offset.y, src.width, src.height};
}

void REUtility::CheckLastGUIObjectMouseDown(const std::function<void()>& act) {
    if (!act || !Gui::LastRect().Contains(Gui::PointerPosition())) return;
    // Tests buttons 0, 1 and 2 separately, so act runs once for each button that went down, not
    // once per call.
    for (int button = 0; button < 3; ++button) {
        if (Input::GetMouseButtonDown(button)) act();
    }
}

void REUtility::ApplyMeshCollidersToSceneObject(engine::GameObject* go) {
    Reported("ApplyMeshCollidersToSceneObject", [go] {
        if (!go) throw NullReference{};
        for (engine::MeshRenderer* renderer : go->GetComponentsInChildren<engine::MeshRenderer>()) {
            engine::GameObject* owner = renderer->gameObject();
            // An object that already has a mesh collider is passed over before its mesh is looked
            // at, so a missing mesh matters only where a collider would be added.
            if (owner->GetComponent<engine::MeshCollider>()) continue;
            if (!renderer->GetMesh()) throw NullReference{};
            owner->AddComponent<engine::MeshCollider>()->SetMesh(*renderer->GetMesh());
        }
    });
}

void REUtility::ApplyMouseSelectorsToSceneObject(engine::GameObject* go, const std::shared_ptr<REBaseInstance>& obj) {
    Reported("ApplyMouseSelectorsToSceneObject", [go, &obj] {
        if (!go) throw NullReference{};
        for (engine::Collider* collider : go->GetComponentsInChildren<engine::Collider>()) {
            engine::GameObject* owner = collider->gameObject();
            // An existing selector keeps the object it already points to, even if obj is a
            // different one.
            if (owner->GetComponent<RESelectableObject>()) continue;
            owner->AddComponent<RESelectableObject>()->REObject = obj;
        }
    });
}

// Three indices make one triangle, so a mesh with 36 indices adds 12. A mesh used by two renderers
// counts twice, and a null object or a renderer without a mesh adds nothing.
int REUtility::CalculateObjectTriangleCount(const engine::GameObject* go) {
    if (!go) return 0;
    int triangles = 0;
    for (const engine::MeshRenderer* renderer : go->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->GetMesh()) triangles += static_cast<int>(renderer->GetMesh()->Indices().size() / 3);
    }
    return triangles;
}

void REUtility::CalculateColliderBounds(const engine::GameObject* go, glm::vec3& minBounds, glm::vec3& maxBounds) {
    // Both outputs are set before the null test, so the caller gets zero vectors, not stale
    // values, for a null object or one without colliders.
    minBounds = glm::vec3(0.0f);
    maxBounds = glm::vec3(0.0f);
    if (!go) return;
    for (const engine::Collider* collider : go->GetComponentsInChildren<engine::Collider>()) {
        const engine::Bounds bounds = collider->Bounds();
        minBounds = glm::min(minBounds, bounds.Min());
        maxBounds = glm::max(maxBounds, bounds.Max());
    }
}

// Accepts either Control or Command on either side, so shortcuts work with both keyboard
// conventions.
bool REUtility::CommandControlHeld() {
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
           Input::GetKey(KeyCode::LeftCommand) || Input::GetKey(KeyCode::RightCommand);
}

bool REUtility::ShiftHeld() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }
