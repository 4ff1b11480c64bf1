#pragma once

#include <optional>
#include <string>
#include <string_view>

// Store pages of games, by their store package id ("market://details?id=<id>"), which the
// engine's link allow-list turns into the store's web page.
class StoreLink {
public:
    static constexpr std::string_view kPrefix = "market://details?id=";

    // Letters, digits, "_" and "." only, and at least one of them.
    static bool IsPackageId(std::string_view id);
    // The store link of the package; none (with a warning) for an id that is not a package id.
    static std::optional<std::string> For(std::string_view packageId);
    // Opens the package's store page; false when the id is refused or the link not opened.
    static bool Open(std::string_view packageId);
    // This game's own package id, from the "Keys" resource.
    static std::string OwnPackageId();
};
