#pragma once

#include "engine/core/DeclaredFields.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"
#include "menus/screens/ScalingPopup.h"

// The Christmas event popup: the presents collected out of the season's maximum and the days
// of the season left.
class MenuSantaPopup : public ScalingPopup {
    VELLORA_FIELDS(MenuSantaPopup, ScalingPopup);
    VELLORA_FIELD(engine::Ref<engine::UIText>, BoxAmountFront);
    VELLORA_FIELD(engine::Ref<engine::UIText>, BoxAmountBack);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TimeRemainFront);
    VELLORA_FIELD(engine::Ref<engine::UIText>, TimeRemainBack);

    void Show() override;
    void PopupHide();

    bool isShowing = false;

protected:
    void Closed() override;
};
