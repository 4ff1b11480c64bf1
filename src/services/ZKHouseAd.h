#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"

// One entry of the publisher's house-advert list as the list's JSON spells it. Every member is
// optional; a missing one, or one of the wrong type or out of range, takes its type's zero.
struct QVHouseAd {
    bool hd = false;
    bool active = false;
    bool defaultad = false;
    std::int32_t updatetime = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string slotid;
    std::string adurl;
    std::string imgurl;
    std::shared_ptr<engine::Texture2D> image;

    static constexpr std::size_t kMaxEntries = 64;

    // The "slots" array of a list: none when the text is not a JSON object with such an array.
    // Entries that are not objects are skipped; at most kMaxEntries are read.
    static std::optional<std::vector<QVHouseAd>> ReadList(std::string_view json);
};

// A house advert as the game keeps it.
class ZKHouseAd {
public:
    ZKHouseAd() = default;
    explicit ZKHouseAd(const QVHouseAd& entry);

    // Opens the advertised game's store page; nothing calls it.
    void AdvertPressed();

    bool HD = false;
    bool active = false;
    bool defaultAd = false;
    std::int32_t updateTime = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string slotId;
    std::string adURL;
    std::string imageURL;
    // None until the image is downloaded.
    std::shared_ptr<engine::Texture2D> image;
};

// Adverts of one slot, handed out in turn.
class ZKHouseAdSlot {
public:
    void AddAdvert(std::shared_ptr<ZKHouseAd> ad) { m_AdList.push_back(std::move(ad)); }
    // Each advert in turn, round and round; none (logged) when the slot holds none.
    std::shared_ptr<ZKHouseAd> GetNextAdvert();
    void Reverse();

    std::string Name;
    std::shared_ptr<ZKHouseAd> DefaultAdvert;
    int m_CurrentIndex = 0;
    std::vector<std::shared_ptr<ZKHouseAd>> m_AdList;
};

class ZKHouseAdInterface {
public:
    // Opens the store page of the package id; an id that is not one opens nothing.
    static void OpenHouseAdUrl(const std::string& urlLink, const std::string& fromSlotId);
    static void OpenMoreGamesPage();
};

class ZKHouseAdManager : public engine::Behaviour {};
