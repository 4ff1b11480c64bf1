/*
 * Decides by scheme and host whether a service address may be used. IsAllowed accepts https with
 * any non-empty host and plain http only with a loopback host; LowerHost extracts the host for
 * both tests. FromKeys applies this to a configured address and returns an empty text on refusal,
 * so its callers have one case to test.
 */
#include "services/ServiceAddress.h"

#include <cctype>

#include "engine/log/Log.h"
#include "engine/net/HttpText.h"
#include "services/PluginInterface.h"

namespace {
std::string LowerHost(std::string_view url) {
    const std::size_t start = url.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view authority = url.substr(start + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Whatever stands before the last "@" is user information, so "localhost@other" has the host
    // "other" and does not count as loopback.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        // An IPv6 host keeps its brackets, as its colons do not mark a port. Without a closing
        // bracket, npos + 1 wraps to 0 and the host is empty, which IsAllowed refuses.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    std::string out;
    for (const char c : host) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}
// 127.x.x.x written as four numbers, not a name that merely starts with "127.".
bool LoopbackIPv4(std::string_view host) {
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    std::size_t digits = 0;
    for (const char c : host) {
        if (c == '.') {
            if (digits == 0) return false;
            ++dots;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    // The last number has no dot after it, so its digits are checked here: "127.0.0." fails for
    // lack of digits and "127.1" for having one dot.
    return dots == 3 && digits > 0;
}
}  // namespace

bool ServiceAddress::IsLoopback(std::string_view url) {
    const std::string host = LowerHost(url);
    return host == "localhost" || host == "[::1]" || LoopbackIPv4(host);
}

bool ServiceAddress::IsAllowed(std::string_view url) {
    if (engine::StartsWithNoCase(url, "https://")) return !LowerHost(url).empty();
    return engine::StartsWithNoCase(url, "http://") && IsLoopback(url);
}

std::string ServiceAddress::FromKeys(std::string_view path) {
    std::string url = PluginInterface::GetKey(path);
    if (url.empty()) {
        engine::Log::Warning("ServiceAddress: no address is set at " + std::string(path));
    } else if (!IsAllowed(url)) {
        engine::Log::Warning("ServiceAddress: the address at " + std::string(path) +
                             " is not https (plain http is for this machine only), so it is not used");
        url.clear();
    }
    return url;
}
