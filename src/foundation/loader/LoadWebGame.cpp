#include "foundation/loader/LoadWebGame.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundation/loader/SpriteClip.h"
#include "foundation/util/ZKUtility.h"
#include "menus/DrawingSettings.h"

namespace {

// The background picture's size in layout pixels.
constexpr float kBackgroundWidth = 650.0f;
constexpr float kBackgroundHeight = 570.0f;
constexpr float kHiddenScale = 0.0001f;

}  // namespace

void LoadWebGame::Start() {
    ShowLoadingParts(false);
    if (engine::UIButton* button = WemdoButton.Get()) button->Clicked().Add(this, [this] { OnWemdoClick(); });
    SetFillAmount(0.0f);
    DrawingSettings::DetectDimensions();
    ScaleBackground();
    engine::Time::SetTargetFrameRate(60);
    if (engine::GameObject* parent = LoaderParent.Get()) parent->transform()->SetLocalScale(glm::vec3(kHiddenScale));
    StartRoutine(Loading());
}

void LoadWebGame::ScaleBackground() {
    engine::UISprite* background = backgroundTexture.Get();
    if (!background) return;
    const float w = DrawingSettings::WidthMultiplier();
    glm::vec3 scale{kBackgroundWidth * w, kBackgroundHeight * w, 1.0f};
    // Too short for the screen when fitted to its width: fit it to the height instead.
    if (scale.y < static_cast<float>(engine::Screen::Height())) {
        const float h = DrawingSettings::HeightMultiplier();
        scale = glm::vec3(kBackgroundWidth * h, kBackgroundHeight * h, 1.0f);
    }
    background->transform()->SetLocalScale(scale);
}

engine::Routine LoadWebGame::Loading() {
    co_await engine::WaitSeconds{0.25f};
    if (engine::GameObject* parent = LoaderParent.Get()) ZKUtility::TweenScaleEaseInOut(parent, 0.75f, glm::vec3(1.0f));
    co_await engine::WaitSeconds{0.75f};
    co_await FillLoadingBar(kBarSeconds);
    ShowLoadingParts(true);
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
    op_ = engine::SceneManager::LoadSceneAsync(kDemoLevel);
    // A load that failed is done without reaching 1; waiting on it would never end.
    while (!op_->IsDone() && op_->Progress() < 1.0f) co_await engine::EndOfFrame{};
}

engine::Routine LoadWebGame::FillLoadingBar(float barLoadingTime) {
    float elapsed = 0.0f;
    // Frame time counts from the frame after the fill starts: the frame it starts in had already
    // run its time, and counting it would leave the bar a frame short of its seconds.
    while (elapsed < barLoadingTime) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        SetFillAmount(elapsed * (1.0f / barLoadingTime));
    }
    SetFillAmount(1.0f);
}

void LoadWebGame::Update() {
    const float step = engine::Time::DeltaTime() * kSpinDegreesPerSecond;
    if (engine::UISprite* one = loadingRotationSpriteOne.Get()) one->transform()->Rotate({0.0f, 0.0f, step});
    if (engine::UISprite* two = loadingRotationSpriteTwo.Get()) two->transform()->Rotate({0.0f, 0.0f, -step});
}

void LoadWebGame::SetFillAmount(float amount) {
    fillAmount_ = amount;
    if (engine::UISprite* bar = loadingBar.Get()) ClipSpriteToShare(*bar, glm::vec4(0.0f, 0.0f, amount, 1.0f));
}

void LoadWebGame::ShowLoadingParts(bool show) {
    if (engine::UIText* label = loadingLabel.Get()) label->gameObject()->SetActive(show);
    if (engine::UISprite* one = loadingRotationSpriteOne.Get()) one->gameObject()->SetActive(show);
    if (engine::UISprite* two = loadingRotationSpriteTwo.Get()) two->gameObject()->SetActive(show);
}
