#include "foundation/util/ZKSharedScriptsUtility.h"

namespace ZKSharedScripts {

std::string Utility::URLEscape(std::string_view url) {
    constexpr std::string_view kScheme = "http://";
    std::string out;
    if (url.starts_with(kScheme)) {
        out = kScheme;
        url.remove_prefix(kScheme.size());
    }
    for (std::size_t start = 0;;) {
        const std::size_t slash = url.find('/', start);
        // The last piece runs to the end and may be empty, so "a/" keeps its trailing slash.
        out += ZKUtility::URLEscapeValue(url.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

}  // namespace ZKSharedScripts
