#include "foundation/loader/LoadGame.h"

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "foundation/loader/SpriteClip.h"

void LoadGame::Start() {
    engine::Time::SetTargetFrameRate(kFrameRate);
    // The first part of the routine runs now, so the operation exists before the first Update.
    StartRoutine(LoadTheGame());
}

engine::Routine LoadGame::LoadTheGame() {
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
    op = engine::SceneManager::LoadSceneAsync(kGameScene);
    while (!op->IsDone()) co_await engine::NextFrame{};
    // A game scene that cannot be built would leave the player on this screen for good.
    if (!op->Error().empty()) engine::Application::QuitWithError("scene load failed: " + op->Error());
}

void LoadGame::Update() {
    if (op) ShowProgress(op->Progress());
}

void LoadGame::ShowProgress(float progress) {
    barClip_ = glm::vec4(0.0f, 0.0f, progress * 0.5f, 1.0f);
    if (engine::UISprite* bar = loadingBar.Get()) ClipSpriteToShare(*bar, barClip_);
}
