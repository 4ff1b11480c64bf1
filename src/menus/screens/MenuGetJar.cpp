/*
 * Shows the coin and gem totals and moves the page's bars and background in and out. PutBarsAway
 * sets the hidden pose at once, and AnimatedShow tweens from that pose to rest. Leaving goes
 * through AnimatedHide, which waits for the bars before popping the menu, and m_AnimatingMenu
 * keeps a second press from starting another exit.
 */
#include "menus/screens/MenuGetJar.h"

#include "engine/core/Transform.h"
#include "engine/ui/UITweener.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "services/ZKConsentForm.h"

namespace {

// The bars rest at local zero, so these offsets double as absolute local positions.
const glm::vec3 kTopAway{0.0f, 100.0f, 0.0f};
const glm::vec3 kBottomAway{0.0f, -100.0f, 0.0f};
const glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
const glm::vec4 kOpaque{1.0f, 1.0f, 1.0f, 1.0f};

void FadeTo(engine::UISprite* sprite, const glm::vec4& to) {
    if (sprite == nullptr) return;
    engine::UITweenColor* fade = engine::UITweener::Begin<engine::UITweenColor>(
        sprite->gameObject(), MenuGetJar::TWEEN_COLOR_TIME, [sprite, to](engine::UITweenColor& t) {
            // Starting from the sprite's present colour lets a fade that begins partway through
            // another carry on without a jump.
            t.from = sprite->Color();
            t.to = to;
        });
    if (fade != nullptr) fade->SetMethod(engine::TweenMethod::EaseInOut);
}

}  // namespace

void MenuGetJar::Start() {
    if (ButtonEventHandler* back = BackButton.Get()) {
        back->onTouchUpInside.Add(this, [this](ButtonEventHandler* sender, const ButtonEventArgs* e) { BackButtonOnClick(sender, e); });
    }
}

void MenuGetJar::Show() {
    IMenu::Show();
    AnimatedShow();
    UpdateCoins();
}

void MenuGetJar::UpdateCoins() {
    if (engine::UIText* coins = CurrentCoinsLabel.Get()) coins->SetText(ZKUtility::NumberWithCommas(PlayerData::Coins()));
    if (engine::UIText* gems = CurrentGemsLabel.Get()) gems->SetText(ZKUtility::NumberWithCommas(PlayerData::Gems()));
}

void MenuGetJar::PutBarsAway() {
    if (engine::GameObject* top = TopAnchorOffsetObject.Get()) top->transform()->SetLocalPosition(kTopAway);
    if (engine::GameObject* bottom = BottomAnchorOffsetObject.Get()) bottom->transform()->SetLocalPosition(kBottomAway);
    if (engine::UISprite* back = BackgroundSprite.Get()) back->SetColor(kClear);
}

void MenuGetJar::AnimatedShow() {
    // The tweens need the hidden pose as their starting point, so it is set before they begin.
    PutBarsAway();
    for (engine::GameObject* bar : {TopAnchorOffsetObject.Get(), BottomAnchorOffsetObject.Get()}) {
        if (bar != nullptr) ZKUtility::TweenPositionEaseInOut(bar, TWEEN_POSITION_TIME, glm::vec3(0.0f));
    }
    FadeTo(BackgroundSprite.Get(), kOpaque);
}

void MenuGetJar::Hide() {
    IMenu::Hide();
    // Puts the page back in its hidden pose without a tween, whether or not a slide-out came
    // first.
    PutBarsAway();
}

engine::Routine MenuGetJar::AnimatedHide() {
    m_AnimatingMenu = true;
    if (engine::GameObject* top = TopAnchorOffsetObject.Get()) ZKUtility::TweenPositionEaseInOut(top, TWEEN_POSITION_TIME, kTopAway);
    if (engine::GameObject* bottom = BottomAnchorOffsetObject.Get()) {
        ZKUtility::TweenPositionEaseInOut(bottom, TWEEN_POSITION_TIME, kBottomAway);
    }
    FadeTo(BackgroundSprite.Get(), kClear);
    // Popping before this wait ends would cut the slide-out short.
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    m_AnimatingMenu = false;
}

void MenuGetJar::BackButtonOnClick(ButtonEventHandler* /*sender*/, const ButtonEventArgs* /*e*/) {
    // A press during the slide-out is dropped, so one exit leads to one PopMenu.
    if (m_AnimatingMenu) return;
    StartRoutine(AnimatedHide());
    GameAudioController::PlayMenuBack();
}

void MenuGetJar::OnBackButtonPressed() {
    // The key is ignored while the consent form is up; otherwise it acts like the on-screen
    // button, whose handler ignores both arguments.
    if (!ZKConsentForm::showing) BackButtonOnClick(nullptr, nullptr);
}
