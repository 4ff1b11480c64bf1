#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollArea.h"
#include "menus/IMenu.h"
#include "services/ZKHouseAd.h"

// The more-games page: from the game scene's start it polls for the publisher's list of house
// adverts, drops this game's own entry and builds, once, a tile per other game in two columns,
// each showing the game's downloaded picture. One list download runs at a time.
class SolvanneMoreGamesManager : public IMenu {
public:
    static constexpr float kPollSeconds = 1.0f;
    static constexpr float kColumnX = 0.23f;
    static constexpr float kRowStep = 0.6f;

    SolvanneMoreGamesManager() { ShouldPlayMusic = true; }

    void Start() override;
    void OnDestroy() override;
    void Show() override;
    // The back key; it does nothing while the consent form is up.
    void OnBackButtonPressed() override;
    void BackButtonOnClick();
    void UpArrowClick();
    void DownArrowClick();

    engine::Routine PeriodicallyTryGettingJSON(std::string filename);
    engine::Routine SetUp(std::string fileName);
    engine::Routine DownloadImageForAd(std::shared_ptr<ZKHouseAd> advert);

    // This game's own store package id; its entry is left out.
    std::string packageName;
    engine::Ref<engine::GameObject> houseAdPrefab;
    engine::Ref<engine::GameObject> houseAdPrefabNew;
    std::vector<std::shared_ptr<ZKHouseAd>> adverts;
    engine::Ref<engine::GameObject> adParent;
    engine::Ref<engine::UIButton> Back;
    engine::Ref<engine::UIButton> UpArrow;
    engine::Ref<engine::UIButton> DownArrow;
    engine::Ref<engine::UIScrollArea> scroll;
    std::vector<QVHouseAd> m_AdList;
    std::vector<QVHouseAd> tempAdList;
    int numberOfGames = 0;
    engine::Ref<engine::GameObject> houseAd;
    float adPosX = 0.0f;
    float adPosY = 0.0f;
    float lastY = 0.5f;
    bool downloadedJson = false;

private:
    void BuildTiles();
    void PlaceTile(std::size_t i, const std::shared_ptr<ZKHouseAd>& advert);

    engine::HttpRequestPtr listRequest_;
    std::vector<engine::HttpRequestPtr> imageRequests_;
    bool tilesBuilt_ = false;
};
