/*
 * Converts numbers, flags and vectors to and from text with std::to_chars and std::from_chars,
 * which ignore the locale. The writers turn infinities and NaN into 0, so the strict reads accept
 * what they write. The strict parsers must consume the whole text and set their output only on
 * success; the lenient reads are built on them and rely on that.
 */
#include "leveldata/LevelText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

// The result is a view into the caller's characters, so those must outlive it.
std::string_view LevelText::Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// 0.125 becomes 12.5, rounds to 13 and is written "0.13"; formatting 0.125 directly would settle
// the tie on the even digit and give "0.12".
std::string LevelText::FixedTwo(float v) {
    if (!std::isfinite(v)) v = 0.0f;
    // Round half away from zero on the decimal value, not on the binary one.
    double rounded = std::round(static_cast<double>(v) * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0.00"
    // The largest float has 39 digits before the point; with sign, point and two decimals that is
    // 43 characters, so 64 suffice.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buf, end) : std::string("0.00");
}

// Goes through the text itself, so the result matches a later file read: 0.126 gives "0.13" and
// then 0.13.
float LevelText::FixedTwoValue(float v) {
    float read = 0.0f;
    ParseFloat(FixedTwo(v), read);
    return read;
}

std::string LevelText::General(float v) {
    if (!std::isfinite(v)) v = 0.0f;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    std::string text(buf, end);
    if (text == "-0") text = "0";
    const auto e = text.find('e');
    if (e != std::string::npos) {
        // 1e-05 -> 1E-05: a sign and at least two exponent digits.
        std::string mantissa = text.substr(0, e);
        // 12345678 arrives as "1.234568e+07", splits into "1.234568", '+' and "07", and leaves as
        // "1.234568E+07".
        std::string exponent = text.substr(e + 1);
        char sign = '+';
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) {
            sign = exponent[0];
            exponent.erase(0, 1);
        }
        while (exponent.size() < 2) exponent.insert(0, "0");
        text = mantissa + "E" + sign + exponent;
    }
    return text;
}

std::string LevelText::Vector(const glm::vec3& v) {
    return FixedTwo(v.x) + "," + FixedTwo(v.y) + "," + FixedTwo(v.z);
}

namespace {

// sign? (digits (. digits?)? | . digits) ([eE] sign? digits)?
bool IsFloatForm(std::string_view t) {
    std::size_t i = 0;
    // Steps i over a run of digits and tells whether there was at least one.
    auto digits = [&]() {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const bool intPart = digits();
    bool fracPart = false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        fracPart = digits();
    }
    // One side of the point may be empty but not both: "5." and ".5" pass, "." and "+" do not.
    if (!intPart && !fracPart) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        // An exponent mark needs digits after it, so "1e" and "1e+" fail.
        if (!digits()) return false;
    }
    return i == t.size();
}

}  // namespace

bool LevelText::ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    // The form is checked first because from_chars would also take "inf" and "nan". It also
    // guarantees a digit, so front() below never meets an empty view.
    if (!IsFloatForm(text)) return false;
    // from_chars accepts a leading minus but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    float v = 0.0f;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too large for a float, such as "1e50", is refused, not turned into infinity.
    if (ec == std::errc::result_out_of_range) return false;
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool LevelText::ParseInt(std::string_view text, int& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Catches an empty text as well as a lone "+", whose sign was just removed.
    if (text.empty() || text.front() == '+') return false;
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so "12.0" leaves ptr at the point and
    // fails. A number beyond int fails through ec.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool LevelText::ParseFlag(std::string_view text, bool& out) {
    text = Trim(text);
    // Only the text is folded to lower case, so word must be given in lower case.
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        out = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        out = false;
        return true;
    }
    return false;
}

bool LevelText::ParseVector(std::string_view text, glm::vec3& out) {
    glm::vec3 v(0.0f);
    std::size_t start = 0;
    for (int part = 0; part < 3; ++part) {
        if (start > text.size()) return false;
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // ParseFloat trims each piece, so "1, 2, 3" reads like "1,2,3", while the empty middle of
        // "1,,3" fails.
        if (!ParseFloat(piece, v[part])) return false;
        if (comma == std::string_view::npos) {
            // "1,2" ends here: its second piece has no comma after it, so there is no third.
            if (part < 2) return false;
            start = text.size() + 1;
        } else {
            start = comma + 1;
        }
    }
    out = v;
    return true;
}

float LevelText::LenientFloat(std::string_view text) {
    float v = 0.0f;
    return ParseFloat(text, v) ? v : 0.0f;
}

int LevelText::LenientInt(std::string_view text) {
    int v = 0;
    return ParseInt(text, v) ? v : 0;
}

bool LevelText::LenientFlag(std::string_view text) {
    bool v = false;
    if (ParseFlag(text, v)) return v;
    // Reached when the text is neither word: "0" and "no" give true, blanks alone give false.
    return !Trim(text).empty();
}

std::string LevelText::Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}
