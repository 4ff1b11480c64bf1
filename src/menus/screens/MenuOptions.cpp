/*
 * Runs the settings panel, from wiring its controls to sliding it away. Start binds the buttons
 * and records where the holder rests; Show and both animations compute their targets from that
 * position, so Start has to run before the first Show. Show brings the switch and the rows up to
 * date, puts the holder off-screen and starts the slide in. Closing goes through AnimatedHide,
 * which pops the screen once the slide is over, and m_Animating turns away presses made meanwhile.
 */
#include "menus/screens/MenuOptions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/platform/Links.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/util/ZKUtility.h"
#include "menus/NMenuManager.h"
#include "menus/screens/ScreenParts.h"
#include "services/ServiceAddress.h"
#include "services/ZKConsentForm.h"
#include "services/ZKRateMe.h"
#include "world/CutsceneCameraTransform.h"
#include "world/csKorrin.h"

namespace {

// The music volume is set on the audio source attached to the main camera's object. The result is
// null when there is no main camera, so callers test it before use.
engine::AudioSource* MusicSource() {
    engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->gameObject()->GetComponent<engine::AudioSource>() : nullptr;
}

void Place(const engine::Ref<engine::GameObject>& row, const glm::vec3& at, float unit) {
    if (engine::GameObject* go = row.Get()) go->transform()->SetLocalPosition(at * unit);
}

}  // namespace

void MenuOptions::Start() {
    // The resting place has to be read before Show moves the holder; read later, it would record
    // the off-screen position and the panel would slide to the wrong spot.
    if (engine::GameObject* holder = Holder.Get()) OrigHolderPos = holder->transform()->LocalPosition();
    if (engine::AudioSource* music = MusicSource()) music->SetVolume(PlayerData::Music());
    screenparts::OnClick(this, CloseButton, &MenuOptions::CloseButtonOnClick);
    if (engine::UIToggle* toggle = SoundToggle.Get()) toggle->Changed().Add(this, [this](bool on) { Sound_OnToggle(on); });
    screenparts::OnClick(this, PrivacyPolicyUI, &MenuOptions::PrivacyOnClick);
    screenparts::OnClick(this, ContactUI, &MenuOptions::ContactOnClick);
    screenparts::OnClick(this, TosUI, &MenuOptions::TosOnClick);
    screenparts::OnClick(this, ConsentUI, &MenuOptions::ConsentClick);
    SetVersionText();
}

void MenuOptions::SetVersionText() {
    engine::UIText* text = VersionNumberText.Get();
    if (text == nullptr) return;
    // A version the game cannot read shows nothing rather than a bare "v: ".
    const std::string& version = engine::Application::Version();
    text->SetText(version.empty() ? std::string() : "v: " + version);
}

void MenuOptions::Show() {
    IMenu::Show();
    // The music's mute flag stands for the whole switch, because Sound_OnToggle sets music and
    // effects together.
    if (engine::UIToggle* toggle = SoundToggle.Get()) toggle->SetIsOn(!AudioManager::MusicMuted);
    // The holder jumps off-screen first so that AnimatedShow has a distance to cover. With the
    // default offset it starts 3 units along x from its resting place.
    if (engine::GameObject* holder = Holder.Get()) holder->transform()->SetLocalPosition(OrigHolderPos + OffscreenStartPos);
    Layout(ZKConsentForm::isInEEAOrUnknown);
    StartRoutine(AnimatedShow());
    SetVersionText();
}

// Each y is a fraction of 480: with consent shown the terms row sits at -0.73 * 480 = -350.4 and
// the consent row at -1.48 * 480 = -710.4. Without it the four remaining rows are spaced wider,
// from -404.16 down to -673.44. Both branches set every row they show, so switching between
// layouts leaves no stale positions.
void MenuOptions::Layout(bool consentShown) {
    // The rows are placed in the panel's own height units.
    constexpr float unit = 480.0f;
    screenparts::SetActive(ConsentUI ? engine::Ref<engine::GameObject>(ConsentUI->gameObject()) : engine::Ref<engine::GameObject>(),
                           consentShown);
    auto row = [](const engine::Ref<engine::UIButton>& button) {
        return button ? engine::Ref<engine::GameObject>(button->gameObject()) : engine::Ref<engine::GameObject>();
    };
    if (consentShown) {
        Place(row(TosUI), {0.0f, -0.73f, 0.0f}, unit);
        Place(Sound, {0.0f, -0.92f, 0.0f}, unit);
        Place(row(PrivacyPolicyUI), {0.0f, -0.98f, 0.0f}, unit);
        Place(row(ContactUI), {0.0f, -1.23f, 0.0f}, unit);
        Place(row(ConsentUI), {0.0f, -1.48f, 0.0f}, unit);
    } else {
        Place(row(TosUI), {0.0f, -0.842f, 0.0f}, unit);
        Place(Sound, {0.0f, -1.0f, 0.0f}, unit);
        Place(row(PrivacyPolicyUI), {0.0f, -1.121f, 0.0f}, unit);
        Place(row(ContactUI), {0.0f, -1.403f, 0.0f}, unit);
    }
}

engine::Routine MenuOptions::AnimatedShow() {
    m_Animating = true;
    if (engine::GameObject* holder = Holder.Get()) ZKUtility::TweenPositionEaseInOut(holder, TWEEN_POSITION_TIME, OrigHolderPos);
    // The wait lasts as long as the tween, so the flag drops when the panel should have arrived.
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    m_Animating = false;
}

engine::Routine MenuOptions::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    if (engine::GameObject* holder = Holder.Get()) {
        ZKUtility::TweenPositionEaseInOut(holder, TWEEN_POSITION_TIME, OrigHolderPos + OffscreenStartPos);
    }
    co_await engine::WaitSeconds{TWEEN_POSITION_TIME};
    // The action runs while m_Animating is still set, so a close request made during it is
    // refused. An empty function is allowed and skipped.
    if (finishAction) finishAction();
    m_Animating = false;
}

void MenuOptions::CloseButtonOnClick() {
    // Without this check a second press during the slide would start another hide and pop a second
    // screen.
    if (m_Animating) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([]() {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    }));
}

void MenuOptions::OnBackButtonPressed() {
    // While the consent form is up, the back button must not close the settings underneath it.
    if (!ZKConsentForm::showing) CloseButtonOnClick();
}

void MenuOptions::StartCameraTransition() {
    if (csKorrin* run = csKorrin::Instance.Get()) run->ApplyCameraTransform(CutsceneCameraTransform::KXR2_OPTIONS, 0.5f);
}

void MenuOptions::Sound_OnToggle(bool on) {
    // The switch says "sound on" while the audio calls take "muted", hence the inversion. Each
    // manager may be absent, and the setting is saved either way.
    const bool muted = !on;
    if (AudioManager* audio = AudioManager::Manager.Get()) {
        audio->MuteSFX(muted);
        audio->MuteMusic(muted);
    }
    if (csKorrin* run = csKorrin::Instance.Get()) run->MuteObstacles(muted);
    // The switch is kept even when the game does not end normally.
    PlayerData::SaveAll();
}

void MenuOptions::PrivacyOnClick() { engine::Links::OpenURL(ServiceAddress::FromKeys("Store/PrivacyPage")); }
void MenuOptions::TosOnClick() { engine::Links::OpenURL(ServiceAddress::FromKeys("Store/TermsPage")); }

void MenuOptions::ContactOnClick() {
    // Without a feedback link the press does nothing.
    if (const std::optional<std::string> link = ZKRateMe::FeedbackMailLink()) engine::Links::OpenURL(*link);
}

void MenuOptions::ConsentClick() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayConsentForm();
}

void MenuOptions::OnMusicSliderChanged(float val) {
    if (engine::AudioSource* music = MusicSource()) music->SetVolume(val);
}

std::string MenuOptions::MyEscapeURL(std::string_view url) {
    // Every blank already leaves the value escaped as "%20"; a "+" in the text comes out "%2B".
    return ZKUtility::URLEscapeValue(url);
}
