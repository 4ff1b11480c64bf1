/*
 * Sets the sort mode once at start; an object without a camera is left alone.
 */
#include "world/CameraOrthoTransparencySort.h"

#include "engine/render/Camera.h"

void CameraOrthoTransparencySort::Start() {
    if (engine::Camera* camera = GetComponent<engine::Camera>()) {
        camera->SetTransparencySortMode(engine::TransparencySortMode::Orthographic);
    }
}
