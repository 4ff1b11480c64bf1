#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISprite.h"

// The loading scene's one component: it sets the frame rate, loads the game scene in the
// background and shows the load's progress on a clipped bar sprite. The engine switches to the
// game scene as soon as the load completes.
class LoadGame : public engine::Behaviour {
public:
    static constexpr const char* kGameScene = "main";
    static constexpr int kFrameRate = 60;

    // The bar: only the part inside its clip is drawn, half of it once the load is done.
    engine::Ref<engine::UISprite> loadingBar;
    std::shared_ptr<engine::AsyncOperation> op;

    void Start() override;
    void Update() override;

    // Draws the bar for a load progress in [0, 1].
    void ShowProgress(float progress);
    // The bar's clip as shares of the sprite: x, y, width, height.
    const glm::vec4& BarClip() const { return barClip_; }

private:
    engine::Routine LoadTheGame();

    glm::vec4 barClip_{0.0f, 0.0f, 0.0f, 1.0f};
};
