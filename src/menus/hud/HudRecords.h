#pragma once

#include <string>

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"

namespace hud {

// One of the two start-of-run boost buttons; the same button shows the super boost or the death
// rocket, whichever the run gives it.
struct Powerup {
    VELLORA_FIELDS(Powerup);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, PowerupButtonObject);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, PowerupButton);
    VELLORA_FIELD(engine::Ref<engine::UIText>, PowerupAmount);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, DeathRocket);
    VELLORA_FIELD(engine::Ref<engine::UISprite>, SuperBoost);
};

// A banner waiting its turn. The description is kept for the senders' sake; the banner shows the
// title and the two word texts only.
struct Notification {
    std::string Title;
    std::string Description;
    std::string WordOfTheDayBlack;
    std::string WordOfTheDayWhite;
};

}  // namespace hud
