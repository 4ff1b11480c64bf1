#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "menus/IMenu.h"

// The ad-personalisation consent form. From its start it polls the advertising provider's
// region lookup until one succeeds; it then shows itself outside runs while the player is in
// the region (or the region is unknown) and has not answered. The answer is saved and handed to
// the advert layer, and the saved answer is handed over again at every start. While the form
// shows, the screens ignore the back key.
class ZKConsentForm : public IMenu {
public:
    static constexpr float kPollSeconds = 5.0f;

    // Saved answers: integers in the store, each read as "greater than 0".
    static bool hasPickedConsent();
    static void SethasPickedConsent(bool value);
    static bool personalisedAdsAllowed();
    static void SetpersonalisedAdsAllowed(bool value);
    static bool isGermany();
    static void SetisGermany(bool value);

    static inline bool isInEEAOrUnknown = false;
    static inline bool downloadedEEALocation = false;
    static inline bool showing = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show() override;
    void Hide() override;
    void ShowConsentForm();
    void YesOnClick();
    void NoOnClick();
    void SetPersonalisedAdsStatus(bool areAllowed);
    engine::Routine CheckIsInEEAOrUnknown();
    engine::Routine PeriodicallyTryGettingEEALocation();
    engine::Routine DisableCoinsGemsPanel();

    bool LookupInFlight() const { return lookup_ != nullptr; }
    // Forgets what this launch learnt of the region.
    static void ResetForTests();

    engine::Ref<engine::UIButton> YesButton;
    engine::Ref<engine::UIButton> NoButton;
    bool debugMode = false;

private:
    // Reads the lookup's answer; false when it is not one (the poll then tries again).
    static bool ReadAnswer(const std::string& text, bool& inRegion);

    std::string regionUrl_;
    engine::HttpRequestPtr lookup_;
};
