/*
 * Builds and opens store links from package ids; Open goes through For, which applies the
 * IsPackageId check before the id is joined to the prefix.
 */
#include "services/StoreLink.h"

#include "engine/log/Log.h"
#include "services/Platform.h"
#include "services/PluginInterface.h"

bool StoreLink::IsPackageId(std::string_view id) {
    if (id.empty()) return false;
    for (const char c : id) {
        // Characters such as "&", "/" and "%" are refused, so an id cannot add a parameter to the
        // link: "com.a&x=1" fails at "&".
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> StoreLink::For(std::string_view packageId) {
    if (!IsPackageId(packageId)) {
        // The id may come from a server; it is no part of the line.
        engine::Log::Warning("StoreLink: refused a store page whose package id is not one");
        return std::nullopt;
    }
    return std::string(kPrefix) + std::string(packageId);
}

bool StoreLink::Open(std::string_view packageId) {
    const auto link = For(packageId);
    return link && Platform::OpenURL(*link);
}

std::string StoreLink::OwnPackageId() { return PluginInterface::GetKey("Store/PackageName"); }
