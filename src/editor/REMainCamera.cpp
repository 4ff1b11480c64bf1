// REMain's camera: a follow camera behind "Camera Target", which glides to the selection.
#include <algorithm>

#include "editor/REBaseInstance.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/REUtility.h"
#include "runner/csSmoothFollow.h"

using engine::Input;
using engine::KeyCode;

namespace {

// A factor this small or smaller is as close as the camera comes.
constexpr float kFactorFloor = 0.01f;
// The engine counts the wheel in steps; one step zooms by a tenth.
constexpr float kWheelZoomPerStep = 0.1f;

}  // namespace

void REMain::InitCameraSettings() {
    ZKDebug::Log("InitCameraSettings");
    // A run's theme leaves its sky, light and fog behind (the fog would hide all but the nearest
    // segments): the editor shows its level in its own light whatever was played before.
    engine::RenderSettings::Reset();
    m_MainCamera = engine::Camera::Main();
    engine::Camera* camera = m_MainCamera.Get();
    if (!camera) {
        ZKDebug::LogWarning("REMain: the editor scene has no main camera");
        return;
    }
    csSmoothFollow* follow = camera->gameObject()->GetComponent<csSmoothFollow>();
    if (!follow) follow = camera->gameObject()->AddComponent<csSmoothFollow>();
    m_SmoothFollowCamera = follow;
    engine::GameObject* target = engine::GameObject::Create("Camera Target");
    m_CameraTarget = target;
    follow->target = target->transform();
    follow->MaxDistance = 100.0f;
    follow->rotationDamping = RESettings::CameraRotationDamping;
    follow->distanceDamping = RESettings::CameraDistanceDamping;
    m_CameraZoom = 1.0f;
    m_CameraHeight = 1.0f;
    follow->height = m_CameraHeight * RESettings::CameraDefaultHeight;
    follow->TargetDistance = m_CameraZoom * RESettings::CameraDefaultDistance;
}

void REMain::UpdateCamera() {
    const float dt = engine::Time::DeltaTime();
    if (m_SelectedHierarchyObjects.size() == 1) {
        m_CameraTargetTargetPosition = m_SelectedHierarchyObjects.front()->_GetWorldPosition();
    } else if (!m_SelectedHierarchyObjects.empty()) {
        glm::vec3 sum(0.0f);
        for (const auto& obj : m_SelectedHierarchyObjects) sum += obj->_GetWorldPosition();
        m_CameraTargetTargetPosition = sum / static_cast<float>(m_SelectedHierarchyObjects.size());
    }
    m_CameraTargetPosition = glm::mix(m_CameraTargetPosition, m_CameraTargetTargetPosition, std::clamp(10.0f * dt, 0.0f, 1.0f));
    engine::GameObject* target = m_CameraTarget.Get();
    if (target) target->transform()->SetPosition(m_CameraTargetPosition);

    float zoomStep = 0.0f;
    if (KeysActive()) ReadCameraKeys(dt, zoomStep);
    // The wheel over a panel scrolls the panel, not the camera.
    if (!HasInteractedWithGUILastFrame && !engine::Gui::WantsPointer()) {
        zoomStep -= Input::MouseScrollDelta() * kWheelZoomPerStep;
    }
    if (!REUtility::CommandControlHeld()) m_CameraZoom += zoomStep * std::max(m_CameraZoom, 0.1f);
    m_CameraHeight += zoomStep * std::max(m_CameraHeight, 0.1f);
    m_CameraZoom = std::max(m_CameraZoom, kFactorFloor);
    m_CameraHeight = std::max(m_CameraHeight, kFactorFloor);

    if (csSmoothFollow* follow = m_SmoothFollowCamera.Get()) {
        follow->height = m_CameraHeight * RESettings::CameraDefaultHeight;
        follow->TargetDistance = m_CameraZoom * RESettings::CameraDefaultDistance;
    }
    // Seen flat, the zoom sets how much of the street the view holds.
    engine::Camera* camera = m_MainCamera.Get();
    if (camera && camera->Orthographic()) camera->SetOrthographicSize(m_CameraZoom * RESettings::CameraDefaultDistance * 0.5f);
}

void REMain::ReadCameraKeys(float dt, float& zoomStep) {
    if (engine::GameObject* target = m_CameraTarget.Get()) {
        const float turn = RESettings::CameraRotationSpeed * dt;
        if (Input::GetKey(KeyCode::LeftArrow)) target->transform()->Rotate({0.0f, turn, 0.0f}, true);
        if (Input::GetKey(KeyCode::RightArrow)) target->transform()->Rotate({0.0f, -turn, 0.0f}, true);
    }
    if (Input::GetKey(KeyCode::UpArrow)) zoomStep -= dt * RESettings::CameraZoomSpeed;
    if (Input::GetKey(KeyCode::DownArrow)) zoomStep += dt * RESettings::CameraZoomSpeed;
    engine::Camera* camera = m_MainCamera.Get();
    if (!camera) return;
    if (Input::GetKeyDown(KeyCode::P)) camera->SetOrthographic(false);
    if (Input::GetKeyDown(KeyCode::O)) camera->SetOrthographic(true);
}
