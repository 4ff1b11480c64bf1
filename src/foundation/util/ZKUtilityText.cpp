// The text operations of the toolbox: URL escaping, digests, number texts, names and wrapping.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "foundation/util/ZKDebug.h"
#include "foundation/util/ZKUtility.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kHexLower[] = "0123456789abcdef";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool IsReserved(unsigned char c) {
    // "%" is in neither set, so text that is already escaped is escaped again: "%20" becomes
    // "%2520".
    static constexpr std::string_view reserved = ":/?#[]@!$&'()*+,;=";
    return reserved.find(static_cast<char>(c)) != std::string_view::npos;
}

template <class Keep>
std::string PercentEncode(std::string_view text, Keep keep) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, because a plain char above 0x7F may be negative and its shifted value would
        // index outside kHex. Each byte is escaped alone, so "é" in UTF-8 gives "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// Puts "," between every three digits of a run of digits.
std::string GroupThousands(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // Digits before the first comma, or 0 when the length is a multiple of 3. For "1234567" lead
    // is 1, so commas come before indexes 1 and 4: "1,234,567".
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i + 3 - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// UTF-8 aware length and prefix, so a shortened name never ends inside a letter.
std::size_t CharCount(std::string_view s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a letter and are not counted.
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string_view FirstChars(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        // Stops at the first byte of letter count + 1, so the last kept letter has all its bytes;
        // with count 1, "éa" gives the two bytes of "é".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return s.substr(0, i);
}

}  // namespace

std::string ZKUtility::URLEscape(std::string_view url) {
    return PercentEncode(url, [](unsigned char c) { return IsUnreserved(c) || IsReserved(c); });
}

std::string ZKUtility::URLEscapeValue(std::string_view value) { return PercentEncode(value, IsUnreserved); }

std::string ZKUtility::Md5Sum(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // On failure the result is an empty string, which callers can tell from a digest by its
    // length.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16) {
        ZKDebug::LogError("ZKUtility.Md5Sum: the digest could not be computed");
        return {};
    }
    std::string out;
    out.reserve(32);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHexLower[digest[i] >> 4];
        out += kHexLower[digest[i] & 0x0F];
    }
    return out;
}

std::string ZKUtility::NumberWithCommas(long long value) {
    std::array<char, 32> buf;
    return std::string(NumberWithCommas(value, buf));
}

std::string_view ZKUtility::NumberWithCommas(long long value, std::span<char, 32> out) {
    // A long long needs at most 19 digits and a sign; with 6 commas that is 26 characters, which
    // fits the 32 of out.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // The grouping runs on the digits alone; counting the sign would turn -123 into "-,123".
    const char* first = digits + (value < 0 ? 1 : 0);
    const std::size_t count = static_cast<std::size_t>(end - first);
    const std::size_t lead = count % 3;
    std::size_t n = 0;
    if (value < 0) out[n++] = '-';
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0 && (i + 3 - lead) % 3 == 0) out[n++] = ',';
        out[n++] = first[i];
    }
    // The view points into out, so it lasts only as long as the caller's buffer, and it is not
    // zero-terminated.
    return std::string_view(out.data(), n);
}

std::string ZKUtility::FormatNumber(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    decimals = std::clamp(decimals, 0, 15);
    double magnitude = std::fabs(value);
    // Without the scaling and rounding, to_chars would send an exact midpoint to the even digit:
    // 2.5 with 0 decimals would give "2" and not "3".
    const double scale = std::pow(10.0, decimals);
    // Round half away from zero first; past 2^53 the value holds no such fraction anyway.
    if (magnitude * scale < 9007199254740992.0) magnitude = std::round(magnitude * scale) / scale;
    // The largest double has 309 digits before the point, so with the point and 15 decimals the
    // text needs at most 325 characters.
    char buf[400];
    const auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals).ptr;
    const std::string_view text(buf, end);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // A value that rounds to zero loses its sign: -0.004 with 2 decimals gives "0.00".
    const bool zero = text.find_first_not_of("0.") == std::string_view::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += GroupThousands(whole);
    if (point != std::string_view::npos) out += text.substr(point);
    return out;
}

std::string ZKUtility::ShortenName(std::string_view name, int length) {
    if (length <= 0) return {};
    const auto limit = static_cast<std::size_t>(length);
    if (CharCount(name) <= limit) return std::string(name);
    const std::size_t blank = name.find(' ');
    if (blank != std::string_view::npos) {
        const std::size_t second = name.find_first_not_of(' ', blank);
        if (second != std::string_view::npos) {
            // "Mountain Goat" has 13 characters: a length of 11 gives "Mountain G.", while a
            // length of 10 falls through to the plain cut, "Mountain G".
            std::string shortened(name.substr(0, blank));
            shortened += ' ';
            shortened += FirstChars(name.substr(second), 1);
            shortened += '.';
            if (CharCount(shortened) <= limit) return shortened;
        }
    }
    return std::string(FirstChars(name, limit));
}

// The search starts at index max itself, so a word that ends exactly there still fits: "hello
// world" with max 5 or 8 gives 5.
int ZKUtility::BreakLine(std::string_view text, int pos, int max) {
    if (pos < 0 || max < 0 || static_cast<std::size_t>(pos) >= text.size()) return std::max(max, 0);
    // Never look past the end of the text.
    int i = std::min(max, static_cast<int>(text.size()) - 1 - pos);
    while (i >= 0 && !IsBlank(text[static_cast<std::size_t>(pos + i)])) --i;
    // No blank is in reach, so the word itself is cut at max.
    if (i < 0) return max;
    while (i >= 0 && IsBlank(text[static_cast<std::size_t>(pos + i)])) --i;
    return i + 1;
}

std::string ZKUtility::WordWrap(std::string_view text, int width) {
    if (width <= 0) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / static_cast<std::size_t>(width) + 1);
    std::size_t next = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = next) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) {
            eol = next = text.size();
        } else {
            next = eol + 1;
        }
        // An empty line skips the loop below, so its line end is written here.
        if (eol == pos) out += '\n';
        while (pos < eol) {
            std::size_t len = eol - pos;
            // With width 9, "the quick brown fox" breaks after 9 characters, the blank is skipped,
            // and the 9 that are left go out whole as the second line, "brown fox".
            if (len > static_cast<std::size_t>(width)) {
                len = static_cast<std::size_t>(BreakLine(text, static_cast<int>(pos), width));
                // A break of 0 happens only before blanks, which the skip below steps over.
                if (len == 0 && !IsBlank(text[pos])) len = static_cast<std::size_t>(width);
            }
            out.append(text.substr(pos, len));
            out += '\n';
            pos += len;
            while (pos < eol && IsBlank(text[pos])) ++pos;
        }
    }
    return out;
}
