#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

// The advertising stand-in's face: a full-screen panel of the game's own art for an
// interstitial, with a close button, and one for a rewarded video, whose countdown ends in the
// reward (its close button skips the video and earns nothing). The panels and their parts are
// set in the scene; the panel only mirrors what the stand-in shows.
class AdStandInPanel : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> interstitialPanel;
    engine::Ref<engine::GameObject> videoPanel;
    engine::Ref<engine::UIText> countdownText;
    engine::Ref<engine::UIButton> interstitialClose;
    engine::Ref<engine::UIButton> videoClose;

private:
    void Mirror(bool interstitial, bool video);

    bool interstitialShown_ = false;
    bool videoShown_ = false;
    int shownSeconds_ = -1;
};
