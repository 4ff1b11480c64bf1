/*
 * Fades the resurrection cover in and out over 0.2 units of engine time. Opening activates the
 * cover and starts a TweenAlpha routine from 0 to 1; closing runs the same routine from 1 to 0 and
 * deactivates the cover in its completion callback. TweenAlpha writes each step through SetAlpha,
 * which also records the value in whiteBackAlpha_.
 */
#include <algorithm>

#include "engine/time/Time.h"
#include "engine/tween/TweenColorTarget.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"

void NMenuManager::OpenResurrectionWhiteBack() {
    engine::GameObject* cover = ResurrectionWhiteBack.Get();
    if (cover == nullptr) return Unshown("OpenResurrectionWhiteBack");
    cover->SetActive(true);
    StartRoutine(TweenAlpha(cover, 0.0f, 1.0f, 0.2f, nullptr));
}

void NMenuManager::CloseResurrectionWhiteBack() {
    engine::GameObject* cover = ResurrectionWhiteBack.Get();
    if (cover == nullptr) return Unshown("CloseResurrectionWhiteBack");
    engine::Ref<engine::GameObject> target(cover);
    StartRoutine(TweenAlpha(cover, 1.0f, 0.0f, 0.2f, [target]() {
        if (engine::GameObject* go = target.Get()) go->SetActive(false);
    }));
}

engine::Routine NMenuManager::TweenAlpha(engine::GameObject* go, float startAlpha, float endAlpha, float time,
                                         std::function<void()> onComplete) {
    // The routine spans many frames, so it holds a Ref and resolves it at each use; SetAlpha
    // ignores a null result.
    engine::Ref<engine::GameObject> target(go);
    float elapsed = 0.0f;
    float alpha = startAlpha;
    SetAlpha(target.Get(), alpha);
    while (elapsed < time) {
        const bool paused = GameData::GameState == GameState::Pause;
        if (!paused) elapsed += engine::Time::DeltaTime();
        // A state other than Playing or Pause ends the fade where it is, without calling
        // onComplete.
        if (GameData::GameState != GameState::Playing && !paused) co_return;
        // The alpha follows the unpaused time alone, so a pause holds the cover as it stands.
        alpha = startAlpha + (endAlpha - startAlpha) * std::min(elapsed / time, 1.0f);
        // A fade from 1 to 0 with 0.05 of 0.2 elapsed gives 1 - 0.25 = 0.75; the min above makes
        // the last step land on endAlpha.
        SetAlpha(target.Get(), alpha);
        co_await engine::EndOfFrame{};
    }
    if (onComplete) onComplete();
}

void NMenuManager::SetAlpha(engine::GameObject* go, float alpha) {
    if (go == nullptr) return;
    whiteBackAlpha_ = alpha;
    // The cover's sprite (anything on it that takes a colour) keeps its colour, with this alpha.
    for (const auto& component : go->Components()) {
        if (auto* target = dynamic_cast<engine::ITweenColorTarget*>(component.get())) {
            glm::vec4 color = target->TweenColor();
            color.a = alpha;
            target->SetTweenColor(color);
            return;
        }
    }
}
