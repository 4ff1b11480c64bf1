#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"
#include "menus/IMenu.h"

// The settings: one sound switch for music, effects and the track's obstacles, the publisher's
// privacy and terms pages, a support mail, the consent form where the region asks for it, and
// the game's version. The panel slides in from the side and out before the screen pops.
class MenuOptions : public IMenu {
    VELLORA_FIELDS(MenuOptions);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Sound);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, Holder);
    VELLORA_FIELD(glm::vec3, OffscreenStartPos, 3.0f, 0.0f, 0.0f);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, CloseButton);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, PrivacyPolicyUI);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ContactUI);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, TosUI);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ConsentUI);
    VELLORA_FIELD(engine::Ref<engine::UIToggle>, SoundToggle);
    VELLORA_FIELD(engine::Ref<engine::UIText>, VersionNumberText);

public:
    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void CloseButtonOnClick();
    void Sound_OnToggle(bool on);
    void PrivacyOnClick();
    void TosOnClick();
    void ContactOnClick();
    void ConsentClick();
    void OnMusicSliderChanged(float val);

    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> finishAction);

    // Form escaping with blanks as "%20", as mail programs read them.
    static std::string MyEscapeURL(std::string_view url);

    bool IsAnimating() const { return m_Animating; }

private:
    void SetVersionText();
    void Layout(bool consentShown);

    glm::vec3 OrigHolderPos{0.0f};
    bool m_Animating = false;
};
