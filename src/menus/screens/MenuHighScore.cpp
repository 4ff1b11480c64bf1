/*
 * Presents the character and board of a finished run, grows the character in frame by frame and
 * leads on to the results. Show builds the models first, because ScaleForward reads the character
 * from m_PlayerObject. The tap and the back key share one handler, with the key ignored while the
 * consent form is up.
 */
#include "menus/screens/MenuHighScore.h"

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/compatibility.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/screens/MenuShowcase.h"
#include "menus/screens/ScreenParts.h"
#include "services/ZKConsentForm.h"

namespace {

constexpr float kTurnDegrees = 31.3f;
constexpr float kStartScale = 0.1f;
// Each step covers part of the remaining gap, so a target of exactly 1.0 would be approached ever
// more slowly. Aiming past it lets the scale cross 1.0 and end the loop.
constexpr glm::vec3 kGrowTowards{1.1f};
constexpr float kMoveRate = 1.2f;

}  // namespace

void MenuHighScore::Start() { screenparts::OnClick(this, TapToContinue, &MenuHighScore::TapToContinueOnClick); }

void MenuHighScore::Show() {
    IMenu::Show();
    MenuShowcase::Models models{m_PlayerObject, m_PlayerBikeObject};
    MenuShowcase::ShowRunModels(models, CharacterBikeManager, CharacterHolder,
                                glm::quat(glm::radians(glm::vec3(0.0f, kTurnDegrees, 0.0f))), "MenuHighScore");
    // ShowRunModels works on the local pair, so its refs are copied back for later use.
    m_PlayerObject = models.character;
    m_PlayerBikeObject = models.board;
    engine::GameObject* character = m_PlayerObject.Get();
    if (engine::UIText* best = HighScore.Get()) best->SetText(std::to_string(GameData::BestScore));
    if (character != nullptr) {
        engine::Transform* t = character->transform();
        t->SetLocalScale(glm::vec3(kStartScale));
        t->SetLocalPosition(t->LocalPosition() + glm::vec3(-1.0f, 0.0f, 0.0f));
    }
    StartRoutine(ScaleForward());
    GameAudioController::PlayHighScoreSting();
    StartRoutine(FadeInMusic());
}

engine::Routine MenuHighScore::ScaleForward() {
    for (;;) {
        co_await engine::EndOfFrame{};
        engine::GameObject* character = m_PlayerObject.Get();
        if (character == nullptr) co_return;
        engine::Transform* t = character->transform();
        if (t->LocalScale().x >= 1.0f) co_return;
        const float dt = engine::Time::DeltaTime();
        // The cap keeps a long frame from overshooting: a dt of 1.0 gives 1.2, which is held to
        // 1.0.
        t->SetLocalPosition(glm::lerp(t->LocalPosition(), glm::vec3(0.0f), std::min(dt * kMoveRate, 1.0f)));
        // With a dt of 0.1 the first step goes from 0.1 to 0.1 + (1.1 - 0.1) * 0.1 = 0.2.
        t->SetLocalScale(glm::lerp(t->LocalScale(), kGrowTowards, std::min(dt, 1.0f)));
    }
}

engine::Routine MenuHighScore::FadeInMusic() { return MenuShowcase::FadeInMusic(engine::Ref<IMenu>(this)); }

void MenuHighScore::MoveToLayer(engine::GameObject* root, int layer) { MenuShowcase::MoveToLayer(root, layer); }

void MenuHighScore::TapToContinueOnClick() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->OnDeathMenuShow(false);
}

void MenuHighScore::OnBackButtonPressed() {
    if (ZKConsentForm::showing) return;
    TapToContinueOnClick();
}
