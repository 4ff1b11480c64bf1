#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"

// The web loader screen: it scales its screen in, fills a bar over a fixed six seconds and then
// loads the demo level, with a caption and two spinners shown once the bar is full.
class LoadWebGame : public engine::Behaviour {
public:
    static constexpr const char* kDemoLevel = "Demo";
    static constexpr float kBarSeconds = 6.0f;
    static constexpr float kSpinDegreesPerSecond = 6.0f;

    engine::Ref<engine::UISprite> backgroundTexture;
    engine::Ref<engine::GameObject> LoaderParent;
    engine::Ref<engine::UIText> loadingLabel;
    engine::Ref<engine::UISprite> loadingRotationSpriteOne;
    engine::Ref<engine::UISprite> loadingRotationSpriteTwo;
    // Filled from the left by its fill amount.
    engine::Ref<engine::UISprite> loadingBar;
    engine::Ref<engine::UIButton> WemdoButton;

    void Start() override;
    void Update() override;

    void OnWemdoClick() {}
    // Fills the bar from empty to full over the given seconds of frame time.
    engine::Routine FillLoadingBar(float barLoadingTime);

    float FillAmount() const { return fillAmount_; }
    const std::shared_ptr<engine::AsyncOperation>& Operation() const { return op_; }

private:
    engine::Routine Loading();
    void SetFillAmount(float amount);
    void ShowLoadingParts(bool show);
    void ScaleBackground();

    float fillAmount_ = 0.0f;
    std::shared_ptr<engine::AsyncOperation> op_;
};
