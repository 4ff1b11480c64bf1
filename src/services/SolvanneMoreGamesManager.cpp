/*
 * Downloads a JSON list of games, filters it and lays the rest out as tiles in a scroll area.
 * Start wires the buttons and begins the poll, which launches SetUp while no list has arrived;
 * SetUp stores the list and BuildTiles creates the tiles. A tile's renderer shares one ZKHouseAd
 * object with the routine that downloads its picture, which is how the picture reaches the tile.
 * downloadedJson and listRequest_ steer the polling, and tilesBuilt_ keeps the layout to a single
 * pass.
 */
#include "services/SolvanneMoreGamesManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "menus/NMenuManager.h"
#include "services/HouseAdImage.h"
#include "services/Platform.h"
#include "services/ServiceAddress.h"
#include "services/SolvanneMoreGamesRenderer.h"
#include "services/StoreLink.h"
#include "services/ZKConsentForm.h"

namespace {
constexpr std::size_t kLoggedListChars = 256;
}

void SolvanneMoreGamesManager::Start() {
    // A name that is already set wins over the key. It must be settled before the poll starts,
    // because BuildTiles compares the entries with it.
    if (packageName.empty()) packageName = StoreLink::OwnPackageId();
    if (engine::UIButton* b = Back.Get()) b->Clicked().Add(this, [this] { BackButtonOnClick(); });
    if (engine::UIButton* b = UpArrow.Get()) b->Clicked().Add(this, [this] { UpArrowClick(); });
    if (engine::UIButton* b = DownArrow.Get()) b->Clicked().Add(this, [this] { DownArrowClick(); });
    const std::string url = ServiceAddress::FromKeys("HouseAds/ListURL");
    if (!url.empty()) StartRoutine(PeriodicallyTryGettingJSON(url));
}

void SolvanneMoreGamesManager::OnDestroy() {
    // Completed requests have already been taken out of these fields, so this stops the list or
    // pictures still on their way.
    Platform::Cancel(listRequest_);
    for (const auto& request : imageRequests_) Platform::Cancel(request);
}

void SolvanneMoreGamesManager::Show() { IMenu::Show(); }

void SolvanneMoreGamesManager::OnBackButtonPressed() {
    if (!ZKConsentForm::showing) BackButtonOnClick();
}

void SolvanneMoreGamesManager::BackButtonOnClick() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
}

void SolvanneMoreGamesManager::UpArrowClick() {
    if (engine::UIScrollArea* s = scroll.Get()) s->SetValueWithoutEvent(s->Value() - 0.1f);
}

void SolvanneMoreGamesManager::DownArrowClick() {
    if (engine::UIScrollArea* s = scroll.Get()) s->SetValueWithoutEvent(s->Value() + 0.1f);
}

engine::Routine SolvanneMoreGamesManager::PeriodicallyTryGettingJSON(std::string filename) {
    while (!downloadedJson) {
        if (!listRequest_ && Platform::InternetReachable()) StartRoutine(SetUp(filename));
        co_await engine::WaitRealSeconds{kPollSeconds};
    }
}

engine::Routine SolvanneMoreGamesManager::SetUp(std::string fileName) {
    if (listRequest_ || downloadedJson) co_return;
    listRequest_ = engine::Http::Get(fileName);
    // The local handle keeps the reply readable once listRequest_ is cleared. Clearing it before
    // the error check lets the poll start another attempt after a failure.
    const engine::HttpRequestPtr request = listRequest_;
    co_await engine::WaitForRequest(request);
    listRequest_.reset();
    if (!request->Error().empty()) co_return;
    // Set before the text is parsed, so an unreadable list ends the polling just as a good one
    // does; a failed request leaves it false and is tried again.
    downloadedJson = true;
    engine::Log::Info("JSON = " + request->Text().substr(0, kLoggedListChars));
    auto list = QVHouseAd::ReadList(request->Text());
    if (!list) {
        // As with a list that has no entries: the page stays empty until the scene loads again.
        engine::Log::Warning("SolvanneMoreGamesManager: the house-advert list has no \"slots\" array");
        co_return;
    }
    m_AdList = std::move(*list);
    numberOfGames = static_cast<int>(m_AdList.size());
    BuildTiles();
}

void SolvanneMoreGamesManager::BuildTiles() {
    // A second pass would append the same games again and carry on downwards from the last lastY.
    if (tilesBuilt_) return;
    tilesBuilt_ = true;
    for (const QVHouseAd& entry : m_AdList) {
        if (entry.adurl != packageName) tempAdList.push_back(entry);
    }
    for (std::size_t i = 0; i < tempAdList.size(); ++i) {
        auto advert = std::make_shared<ZKHouseAd>(tempAdList[i]);
        adverts.push_back(advert);
        StartRoutine(DownloadImageForAd(advert));
        PlaceTile(i, advert);
    }
    // Two tiles share a row and an odd one gets its own: 5 tiles give (5 + 1) / 2 = 3 rows, so the
    // length is 3 * 0.6 = 1.8 at scale 1.
    const int rows = static_cast<int>((tempAdList.size() + 1) / 2);
    if (engine::UIScrollArea* s = scroll.Get()) {
        const float scale = adParent ? adParent->transform()->LocalScale().y : 1.0f;
        s->SetContentLength(static_cast<float>(rows) * kRowStep * scale);
    }
}

void SolvanneMoreGamesManager::PlaceTile(std::size_t i, const std::shared_ptr<ZKHouseAd>& advert) {
    const engine::GameObject* prefab = i == 0 ? houseAdPrefabNew.Get() : houseAdPrefab.Get();
    engine::GameObject* tile = prefab ? engine::Instantiate(prefab, adParent ? adParent->transform() : nullptr) : nullptr;
    if (!tile) return;
    tile->SetActive(true);
    houseAd = tile;
    // An even index opens a row on the left and an odd one reuses that row's adPosY on the right.
    // From lastY = 0.5, tiles 0 and 1 sit at y = -0.1 and tile 2 at -0.7, so tiles must be placed
    // in index order.
    if (i % 2 == 1) {
        adPosX = kColumnX;
    } else {
        adPosX = -kColumnX;
        lastY -= kRowStep;
        adPosY = lastY;
    }
    tile->transform()->SetLocalPosition({adPosX, adPosY, 0.0f});
    if (auto* renderer = tile->GetComponent<SolvanneMoreGamesRenderer>()) renderer->SetAdvert(advert);
}

engine::Routine SolvanneMoreGamesManager::DownloadImageForAd(std::shared_ptr<ZKHouseAd> advert) {
    if (!HouseAdImage::IsImageAddress(advert->imageURL)) {
        engine::Log::Error("Image Download Error: only http and https pictures are fetched");
        co_return;
    }
    engine::HttpRequestPtr request = engine::Http::Get(advert->imageURL, engine::HttpReply::Image);
    imageRequests_.push_back(request);
    co_await engine::WaitForRequest(request);
    // Removed whether or not the download worked, so OnDestroy does not cancel a request that is
    // over.
    std::erase(imageRequests_, request);
    std::string error = request->Error();
    // Decode reports through the same string, so the line below logs download and decoding
    // failures alike.
    if (error.empty()) advert->image = HouseAdImage::Decode(request->Bytes(), error);
    if (!error.empty()) engine::Log::Error("Image Download Error: " + error);
}
