/*
 * Turns the publisher's JSON advert list into typed entries, hands out a slot's adverts in
 * rotation and opens their store pages. ReadList reads each field through small helpers that give
 * a zero value instead of failing, so one bad field does not cost the entry or the list. A
 * ZKHouseAd is built from such an entry and shares its image. Pressing an advert goes through
 * ZKHouseAdInterface, which logs the request and passes the link on to StoreLink.
 */
#include "services/ZKHouseAd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "services/StoreLink.h"
#include "services/ZKAndroidInterface.h"

namespace {
using Json = nlohmann::json;

// Only a JSON true counts: the number 1 or the text "true" reads as false.
bool Truth(const Json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_boolean() && it->get<bool>();
}

std::int32_t Whole(const Json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end()) return 0;
    // The unsigned case comes first because the library also reports unsigned values as integers.
    // Read as int64, a number above that type's range would change its value before the range
    // check.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        // Out of range gives 0 rather than a wrapped number: 5000000000 reads as 0, 2147483647 as
        // itself.
        return v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ? static_cast<std::int32_t>(v) : 0;
    }
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()
                   ? static_cast<std::int32_t>(v)
                   : 0;
    }
    // Fractions land here too, so 1.5 reads as 0 and is not cut to 1.
    return 0;
}

float Real(const Json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return 0.0f;
    const double v = it->get<double>();
    // The range is checked while the value is still a double, since narrowing one beyond float's
    // range is undefined. 1e39 gives 0.
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : 0.0f;
}

std::string Text(const Json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string{};
}
}  // namespace

std::optional<std::vector<QVHouseAd>> QVHouseAd::ReadList(std::string_view json) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // line tests.
    const Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const auto slots = document.find("slots");
    if (slots == document.end() || !slots->is_array()) return std::nullopt;
    std::vector<QVHouseAd> list;
    for (const Json& entry : *slots) {
        // The limit counts entries kept, so skipped non-objects do not use it up.
        if (list.size() == kMaxEntries) break;
        if (!entry.is_object()) continue;
        QVHouseAd ad;
        ad.hd = Truth(entry, "hd");
        ad.active = Truth(entry, "active");
        ad.defaultad = Truth(entry, "defaultad");
        ad.updatetime = Whole(entry, "updatetime");
        ad.x = Real(entry, "x");
        ad.y = Real(entry, "y");
        ad.slotid = Text(entry, "slotid");
        ad.adurl = Text(entry, "adurl");
        ad.imgurl = Text(entry, "imgurl");
        list.push_back(std::move(ad));
    }
    return list;
}

ZKHouseAd::ZKHouseAd(const QVHouseAd& entry)
    : HD(entry.hd),
      active(entry.active),
      defaultAd(entry.defaultad),
      updateTime(entry.updatetime),
      x(entry.x),
      y(entry.y),
      slotId(entry.slotid),
      adURL(entry.adurl),
      imageURL(entry.imgurl),
      image(entry.image) {}

void ZKHouseAd::AdvertPressed() { ZKHouseAdInterface::OpenHouseAdUrl(adURL, slotId); }

std::shared_ptr<ZKHouseAd> ZKHouseAdSlot::GetNextAdvert() {
    if (m_AdList.empty()) {
        engine::Log::Info("ZKHouseAdSlot: Advert list was empty");
        return nullptr;
    }
    // Wraps at the next call, not at the increment: with three adverts the index goes 0, 1, 2,
    // then 3 becomes 0 here. It also recovers an index set from outside or left too high by a
    // shorter list.
    if (m_CurrentIndex < 0 || m_CurrentIndex >= static_cast<int>(m_AdList.size())) m_CurrentIndex = 0;
    return m_AdList[static_cast<std::size_t>(m_CurrentIndex++)];
}

// The index stays put, so the turn continues at the same position in the new order: A, B, C, D
// with index 1 next gives C.
void ZKHouseAdSlot::Reverse() { std::reverse(m_AdList.begin(), m_AdList.end()); }

void ZKHouseAdInterface::OpenHouseAdUrl(const std::string& urlLink, const std::string& fromSlotId) {
    // The link comes from the advert server: only a real package id goes into the log.
    engine::Log::Info("Open advert: " + (StoreLink::IsPackageId(urlLink) ? urlLink : std::string("(not a package id)")) +
                      " Vellora " + fromSlotId);
    StoreLink::Open(urlLink);
}

void ZKHouseAdInterface::OpenMoreGamesPage() { ZKAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace(); }
