#pragma once

#include <string>

#include "engine/core/DeclaredFields.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/screens/ScalingPopup.h"

// The what's-new popup of the main menu, with the game's version; its close and let's-go
// buttons both close it.
class MenuMonthlyPopup : public ScalingPopup {
    VELLORA_FIELDS(MenuMonthlyPopup, ScalingPopup);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, LetsGoButton);
    VELLORA_FIELD(engine::Ref<engine::UIText>, Version);

    void Start() override;
    void Show() override;
    void LetsGoButtonOnClick() { BackButtonOnClick(); }

    // The version as the rating manager reports it; empty when it cannot be read.
    static std::string ReadVersion();
};
