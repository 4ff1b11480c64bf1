/*
 * Enters the service components in the engine's component registry under text names, along with
 * the fields and messages that can be reached by name. RegisterServiceComponents fetches the one
 * registry and passes it to three helpers, for adverts, screens and platform bridges. Each entry
 * is a chain: Register names the type, and the Field or Message calls after it belong to that
 * type. The compiler checks the member pointers but not the texts, so a mistyped name still
 * builds.
 */
#include "services/ServiceRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "services/AdManager.h"
#include "services/AdStandInPanel.h"
#include "services/PartnerAds.h"
#include "services/SolvanneMoreGamesManager.h"
#include "services/SolvanneMoreGamesRenderer.h"
#include "services/VideoRewardHelper.h"
#include "services/ZKAdRenderer.h"
#include "services/ZKAndroidInterface.h"
#include "services/ZKConsentForm.h"
#include "services/ZKGameCenterLink.h"
#include "services/ZKHouseAd.h"
#include "services/ZKPushNotificationManager.h"

namespace {

// Advert components, including those of the dormant second network, which stay available by name
// although the game itself makes none of them.
void RegisterAdverts(engine::ComponentRegistry& registry) {
    registry.Register<AdManager>("AdManager");
    // Each field text repeats its member's name exactly, here and in the entries below. When a
    // member is renamed, the compiler demands a new pointer but says nothing about the text.
    registry.Register<AdStandInPanel>("AdStandInPanel")
        .Field("interstitialPanel", &AdStandInPanel::interstitialPanel)
        .Field("videoPanel", &AdStandInPanel::videoPanel)
        .Field("countdownText", &AdStandInPanel::countdownText)
        .Field("interstitialClose", &AdStandInPanel::interstitialClose)
        .Field("videoClose", &AdStandInPanel::videoClose);
    registry.Register<VideoRewardHelper>("VideoRewardHelper")
        .Field("audioManager", &VideoRewardHelper::audioManager)
        .Field("videoWatchedObject", &VideoRewardHelper::videoWatchedObject)
        .Field("rewardText", &VideoRewardHelper::rewardText)
        .Field("okButton", &VideoRewardHelper::okButton)
        .Field("closeButton", &VideoRewardHelper::closeButton)
        .Field("loadScreenDuration", &VideoRewardHelper::loadScreenDuration)
        .Field("videoLoadingScreen", &VideoRewardHelper::videoLoadingScreen)
        .Field("videoLoadingText", &VideoRewardHelper::videoLoadingText);
    registry.Register<PartnerAds>("PartnerAds");
    // Nested classes are registered without the outer class's name, so "AdNetworkManager" and
    // "NativeManager" must not clash with another component. No fields are listed for the manager:
    // its Create fills in bannerOptions and looks up menuDeath itself.
    registry.Register<PartnerAds::AdNetworkManager>("AdNetworkManager");
    registry.Register<PartnerAds::NativeManager>("NativeManager");
    // Registered without fields, as its Create reads the video key from the "Keys" resource.
    registry.Register<PartnerAdsVideo>("PartnerAdsVideo");
    // Both references matter: AdAdjuster::Update does nothing while either holder or cam is unset.
    registry.Register<AdAdjuster>("AdAdjuster").Field("holder", &AdAdjuster::holder).Field("cam", &AdAdjuster::cam);
}

void RegisterScreens(engine::ComponentRegistry& registry) {
    registry.Register<ZKConsentForm>("ZKConsentForm")
        .Field("Panel", &ZKConsentForm::Panel)
        .Field("YesButton", &ZKConsentForm::YesButton)
        .Field("NoButton", &ZKConsentForm::NoButton)
        .Field("debugMode", &ZKConsentForm::debugMode);
    // houseAdPrefab and houseAdPrefabNew are separate fields, so each text has to stay with its
    // own member.
    registry.Register<SolvanneMoreGamesManager>("SolvanneMoreGamesManager")
        .Field("Panel", &SolvanneMoreGamesManager::Panel)
        .Field("packageName", &SolvanneMoreGamesManager::packageName)
        .Field("houseAdPrefab", &SolvanneMoreGamesManager::houseAdPrefab)
        .Field("houseAdPrefabNew", &SolvanneMoreGamesManager::houseAdPrefabNew)
        .Field("adParent", &SolvanneMoreGamesManager::adParent)
        .Field("Back", &SolvanneMoreGamesManager::Back)
        .Field("UpArrow", &SolvanneMoreGamesManager::UpArrow)
        .Field("DownArrow", &SolvanneMoreGamesManager::DownArrow)
        .Field("scroll", &SolvanneMoreGamesManager::scroll);
    // This slotName and the one of ZKAdRenderer below are independent, since a field name belongs
    // to the component it is chained to.
    registry.Register<SolvanneMoreGamesRenderer>("SolvanneMoreGamesRenderer")
        .Field("slotName", &SolvanneMoreGamesRenderer::slotName);
    // The default locations are six separate members rather than a list, so a further one needs
    // its own Field line here.
    registry.Register<ZKAdRenderer>("ZKAdRenderer")
        .Field("defaultLocationAndroid", &ZKAdRenderer::defaultLocationAndroid)
        .Field("defaultLocationAmazon", &ZKAdRenderer::defaultLocationAmazon)
        .Field("defaultLocationWP8", &ZKAdRenderer::defaultLocationWP8)
        .Field("defaultLocationW8", &ZKAdRenderer::defaultLocationW8)
        .Field("defaultLocationWeb", &ZKAdRenderer::defaultLocationWeb)
        .Field("defaultLocationIos", &ZKAdRenderer::defaultLocationIos)
        .Field("slotName", &ZKAdRenderer::slotName)
        .Field("clickItem", &ZKAdRenderer::clickItem);
    registry.Register<ZKHouseAdManager>("ZKHouseAdManager");
}

// Components that receive calls from the platform side. They register messages instead of fields,
// tying a method name to a member function so that it can be called by text.
void RegisterBridges(engine::ComponentRegistry& registry) {
    using Push = ZKPushNotificationManager;
    // The component name and both message names equal the rows for this object in the
    // PlatformMessages table. A message added only here would still be refused by
    // PlatformMessages::Deliver, so a new one needs a row there as well.
    registry.Register<Push>("ZKPushNotificationManager")
        .Message("OnPushNotificationIDRecieved", &Push::OnPushNotificationIDRecieved)
        .Message("OnIOSPushNotificationTokenRecieved", &Push::OnIOSPushNotificationTokenRecieved);
    using Link = ZKGameCenterLink;
    // These four messages also have their rows in the PlatformMessages table, and a change of name
    // has to be made in both places.
    registry.Register<Link>("ZKGameCenterLink")
        .Message("ReceivedAccessToken", &Link::ReceivedAccessToken)
        .Message("ReceivedId", &Link::ReceivedId)
        .Message("ReceivedName", &Link::ReceivedName)
        .Message("ReceivedFriends", &Link::ReceivedFriends);
    registry.Register<ZKAndroidInterface>("ZKAndroidInterface");
}

}  // namespace

// Has to run before anything looks up one of these components by name. The helpers do not depend
// on each other, so their order carries no meaning.
void RegisterServiceComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    RegisterAdverts(registry);
    RegisterScreens(registry);
    RegisterBridges(registry);
}
