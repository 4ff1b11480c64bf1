#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The base of every screen. The menu manager shows and hides screens only through the four
// virtual operations and applies the four presentation flags each screen carries.
class IMenu : public engine::Behaviour {
public:
    static constexpr float TWEEN_POSITION_TIME = 0.4f;
    static constexpr float TWEEN_SCALE_TIME = 0.35f;

    virtual void Show();
    virtual void Hide();
    // The back key (Escape, or P on a keyboard). The base pops this screen and warns, since a
    // screen that reaches it has no back action of its own.
    virtual void OnBackButtonPressed();
    virtual void StartCameraTransition() {}

    // Whether the panel itself is switched on, whatever its parents are.
    bool IsPanelShowing() const;

    bool RequiresAudioFilter = false;
    bool ShouldPlayMusic = true;
    bool RequiresShadowBackground = false;
    bool RequiresPaintSplat = false;
    int IPadCurrentCoinsOffset = 0;
    // The root of the screen's visible content; showing the screen switches it on.
    engine::Ref<engine::GameObject> Panel;
};
