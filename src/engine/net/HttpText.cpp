/*
 * Builds form bodies and picks addresses apart with plain functions that share no state.
 * EncodeForm passes names and values through EscapeFormValue before joining them, and HasWebScheme
 * rests on StartsWithNoCase. EndpointOf cuts text by position and doesn't check that the address
 * is well formed.
 */
#include "engine/net/HttpText.h"

#include <cctype>

namespace engine {

namespace {
bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
}  // namespace

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i]) return false;
    }
    return true;
}

std::string EscapeFormValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // Through a signed char, bytes from 0x80 up would be negative: invalid for isalnum and a
        // bad index into kHex. Byte 0xC3 gives kHex[12] and kHex[3], so "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += EscapeFormValue(name);
        out.push_back('=');
        out += EscapeFormValue(value);
    }
    return out;
}

bool HasWebScheme(std::string_view url) { return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"); }

std::string EndpointOf(std::string_view url) {
    std::size_t start = url.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    const std::string_view scheme = url.substr(0, start);
    std::string_view rest = url.substr(start);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::size_t pathAt = rest.find('/');
    std::string_view authority = rest.substr(0, pathAt);
    const std::string_view path = pathAt == std::string_view::npos ? std::string_view{} : rest.substr(pathAt);
    // The last '@' ends the login, so "a@b@host" leaves "host"; an '@' in the path stays.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return std::string(scheme) + std::string(authority) + std::string(path);
}

}  // namespace engine
