#include "services/AdStandInPanel.h"

#include <cmath>
#include <string>

#include "services/AdStandIn.h"

void AdStandInPanel::Awake() {
    AdStandIn::AttachView();
    if (engine::GameObject* p = interstitialPanel.Get()) p->SetActive(false);
    if (engine::GameObject* p = videoPanel.Get()) p->SetActive(false);
}

void AdStandInPanel::Start() {
    if (engine::UIButton* b = interstitialClose.Get()) b->Clicked().Add(this, [] { AdStandIn::Close(); });
    if (engine::UIButton* b = videoClose.Get()) b->Clicked().Add(this, [] { AdStandIn::Close(); });
}

void AdStandInPanel::OnDestroy() { AdStandIn::DetachView(); }

// Rounds the time left up, so 4.2 seconds reads "5", and rewrites the text only when that whole
// number changes.
void AdStandInPanel::Update() {
    const auto showing = AdStandIn::Showing();
    const bool video = showing && showing->kind == AdKind::RewardedVideo;
    Mirror(showing && showing->kind == AdKind::Interstitial, video);
    if (!video) return;
    const int seconds = static_cast<int>(std::ceil(showing->remainingSeconds));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (engine::UIText* text = countdownText.Get()) text->SetText(std::to_string(seconds));
}

void AdStandInPanel::Mirror(bool interstitial, bool video) {
    if (interstitial != interstitialShown_) {
        interstitialShown_ = interstitial;
        if (engine::GameObject* p = interstitialPanel.Get()) p->SetActive(interstitial);
    }
    if (video != videoShown_) {
        videoShown_ = video;
        // No countdown gives -1, so a new video writes its text even if it starts on the number
        // last shown.
        shownSeconds_ = -1;
        if (engine::GameObject* p = videoPanel.Get()) p->SetActive(video);
    }
}
