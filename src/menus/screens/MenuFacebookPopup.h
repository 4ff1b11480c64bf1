#pragma once

#include "engine/core/DeclaredFields.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "menus/screens/ScalingPopup.h"

// The social-network popup at the end of a run; closing it goes on to the high-score screen
// after a new best, else to the results. Its connect button does nothing on this platform.
class MenuFacebookPopup : public ScalingPopup {
    VELLORA_FIELDS(MenuFacebookPopup, ScalingPopup);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ConnectButton);

    void Start() override;
    void ConnectButtonOnClick() {}

protected:
    void Closed() override;
};

// The same popup over the main menu; closing it shows the main menu again.
class MenuFacebookPopupMainMenu : public ScalingPopup {
    VELLORA_FIELDS(MenuFacebookPopupMainMenu, ScalingPopup);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, ConnectButton);

    void Start() override;
    void ConnectButtonOnClick() {}
};
