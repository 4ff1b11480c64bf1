/*
 * Decides whether the advert consent form has to appear and stores the player's answer. A polling
 * routine looks up the region until a usable answer arrives; Update then shows or hides the form
 * through the menu manager according to that answer, the game state and the saved choice.
 * YesOnClick and NoOnClick save the choice in Prefs and pass it to the advert layer. The showing
 * flag tells other menus that the form is up.
 */
#include "services/ZKConsentForm.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "services/PartnerAdSdk.h"
#include "services/Platform.h"
#include "services/ServiceAddress.h"

namespace {
constexpr std::size_t kLoggedAnswerChars = 256;

// A key that was never written reads as 0 and so as false, which makes a new player count as not
// having chosen.
bool Flag(const char* key) { return engine::Prefs::GetInt(key, 0) > 0; }
void SetFlag(const char* key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }
}  // namespace

bool ZKConsentForm::hasPickedConsent() { return Flag("hasPickedConsent"); }
void ZKConsentForm::SethasPickedConsent(bool value) { SetFlag("hasPickedConsent", value); }
bool ZKConsentForm::personalisedAdsAllowed() { return Flag("personalisedAdsAllowed"); }
void ZKConsentForm::SetpersonalisedAdsAllowed(bool value) { SetFlag("personalisedAdsAllowed", value); }
bool ZKConsentForm::isGermany() { return Flag("isGermany"); }
void ZKConsentForm::SetisGermany(bool value) { SetFlag("isGermany", value); }

void ZKConsentForm::Start() {
    if (engine::UIButton* yes = YesButton.Get()) yes->Clicked().Add(this, [this] { YesOnClick(); });
    if (engine::UIButton* no = NoButton.Get()) no->Clicked().Add(this, [this] { NoOnClick(); });
    // The advert layer starts with the player's saved answer, not with nothing.
    if (hasPickedConsent()) PartnerAdSdk::SetPersonalisedAdsConsent(personalisedAdsAllowed());
    // Must be read before the poll starts; with an empty address the routine keeps waiting but
    // starts no lookup.
    regionUrl_ = ServiceAddress::FromKeys("Consent/RegionURL");
    StartRoutine(PeriodicallyTryGettingEEALocation());
}

void ZKConsentForm::Update() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (!menus) return;
    // Checked on every update, so the form gives way as soon as a run starts and can come back
    // after it, as long as no answer has been saved.
    if (downloadedEEALocation && GameData::GameState != GameState::Playing) {
        ShowConsentForm();
    } else {
        menus->HideConsentForm();
    }
}

void ZKConsentForm::OnDestroy() {
    if (lookup_) Platform::Cancel(lookup_);
    lookup_.reset();
    // The flag belongs to the class and outlives this object; left true, it would keep the
    // more-games page ignoring the back key.
    showing = false;
}

void ZKConsentForm::Show() {
    IMenu::Show();
    showing = true;
}

void ZKConsentForm::Hide() {
    showing = false;
    IMenu::Hide();
}

void ZKConsentForm::ShowConsentForm() {
    if (hasPickedConsent() || !isInEEAOrUnknown) return;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayConsentForm();
}

void ZKConsentForm::YesOnClick() {
    // The choice is saved before the form is hidden; otherwise the next Update could find no
    // answer and bring the form up again.
    SetPersonalisedAdsStatus(true);
    PartnerAdSdk::SetPersonalisedAdsConsent(true);
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->HideConsentForm();
}

void ZKConsentForm::NoOnClick() {
    SetPersonalisedAdsStatus(false);
    PartnerAdSdk::SetPersonalisedAdsConsent(false);
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->HideConsentForm();
}

void ZKConsentForm::SetPersonalisedAdsStatus(bool areAllowed) {
    SethasPickedConsent(true);
    SetpersonalisedAdsAllowed(areAllowed);
    // Both flags are written before the save, so the stored choice and the mark that one was made
    // go to storage together.
    engine::Prefs::Save();
    PartnerAdSdk::SetPersonalisedAdsConsent(personalisedAdsAllowed());
}

engine::Routine ZKConsentForm::PeriodicallyTryGettingEEALocation() {
    while (!downloadedEEALocation) {
        // One lookup at a time: a slow one is waited for rather than doubled.
        if (!regionUrl_.empty() && !lookup_ && Platform::InternetReachable()) StartRoutine(CheckIsInEEAOrUnknown());
        co_await engine::WaitRealSeconds{kPollSeconds};
    }
}

engine::Routine ZKConsentForm::CheckIsInEEAOrUnknown() {
    if (lookup_ || regionUrl_.empty()) co_return;
    lookup_ = engine::Http::Get(regionUrl_);
    const engine::HttpRequestPtr request = lookup_;
    co_await engine::WaitForRequest(request);
    // Cleared on success and failure alike. The early returns below leave downloadedEEALocation
    // false, so the poll starts a new lookup on a later pass.
    lookup_.reset();
    if (!request->Error().empty()) co_return;
    bool inRegion = false;
    if (!ReadAnswer(request->Text(), inRegion)) co_return;
    // No wait lies between this and the assignment of isInEEAOrUnknown, so the routine does not
    // pause with the answer marked as present but not yet stored.
    downloadedEEALocation = true;
    engine::Log::Info("isInEEAOrUnknown downloadedString: " + request->Text().substr(0, kLoggedAnswerChars));
    engine::Log::Info(std::string("isInEEAOrUnknown jsonValue: ") + (inRegion ? "True" : "False"));
    isInEEAOrUnknown = inRegion;
}

bool ZKConsentForm::ReadAnswer(const std::string& text, bool& inRegion) {
    // With exceptions switched off by the last argument, malformed text gives a discarded value to
    // test for instead of a throw that would leave the routine.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        engine::Log::Warning("ZKConsentForm: the region lookup's answer is not a JSON object");
        return false;
    }
    const auto member = answer.find("is_request_in_eea_or_unknown");
    // An object without the member is a complete answer of false: {} ends the polling and no form
    // is shown.
    if (member == answer.end()) {
        inRegion = false;
        return true;
    }
    // The type is checked first because get<bool>() throws on other types. The text "true" in
    // quotes is refused, and the lookup is tried again.
    if (!member->is_boolean()) {
        engine::Log::Warning("ZKConsentForm: the region lookup's answer is not a truth value");
        return false;
    }
    inRegion = member->get<bool>();
    return true;
}

engine::Routine ZKConsentForm::DisableCoinsGemsPanel() { co_await engine::WaitSeconds{0.1f}; }

// Resets the state held in memory; the choice saved in Prefs stays as it is.
void ZKConsentForm::ResetForTests() {
    isInEEAOrUnknown = false;
    downloadedEEALocation = false;
    showing = false;
}
