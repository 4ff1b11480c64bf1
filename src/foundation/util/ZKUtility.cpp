#include "foundation/util/ZKUtility.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include <glm/common.hpp>

#include "foundation/util/DeviceProfiles.h"

namespace {

// Few curves have more points than this; longer ones take the slower path with a copy.
constexpr std::size_t kBezierStackPoints = 16;

glm::vec3 DeCasteljau(glm::vec3* q, std::size_t n, float t) {
    for (std::size_t level = 1; level < n; ++level) {
        for (std::size_t j = 0; j + level < n; ++j) q[j] = glm::mix(q[j], q[j + 1], t);
    }
    return q[0];
}

// The float's whole part, held to what an int can hold (NaN gives 0).
int TruncateToInt(float value, float& dropped) {
    if (std::isnan(value)) {
        dropped = 0.0f;
        return 0;
    }
    const float whole = std::trunc(value);
    dropped = value - whole;
    if (whole >= 2147483648.0f) return INT_MAX;
    if (whole <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(whole);
}

// Midnight of the day with that weekday in the Sunday-to-Saturday week of src. Dates are taken
// as they stand (no time zone), so the sum is plain calendar arithmetic.
engine::Clock::TimePoint MidnightOfWeekday(const engine::DateTime& src, int dow) {
    const std::int64_t days = engine::Clock::DaysFromCivil(src.year, src.month, src.day);
    const int srcDow = static_cast<int>((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday (4)
    const int wanted = ((dow % 7) + 7) % 7;
    return engine::Clock::FromUtc(src.year, src.month, src.day) + std::chrono::days(wanted - srcDow);
}

}  // namespace

glm::vec3 ZKUtility::Bezier(std::span<const glm::vec3> points, float t) {
    if (points.empty()) return glm::vec3(0.0f);
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    if (points.size() <= kBezierStackPoints) {
        std::array<glm::vec3, kBezierStackPoints> q;
        std::copy(points.begin(), points.end(), q.begin());
        return DeCasteljau(q.data(), points.size(), t);
    }
    std::vector<glm::vec3> q(points.begin(), points.end());
    return DeCasteljau(q.data(), q.size(), t);
}

int ZKUtility::RoundToNumber(int val, int target) {
    if (target <= 0) return val;
    if (val < target) return 0;
    return val - val % target;
}

int ZKUtility::RoundUp(float value) {
    float dropped = 0.0f;
    const int whole = TruncateToInt(value, dropped);
    return (dropped > 0.0f && whole < INT_MAX) ? whole + 1 : whole;
}

int ZKUtility::RoundFloatToInt(float value) {
    float dropped = 0.0f;
    const int whole = TruncateToInt(value, dropped);
    return (dropped > 0.5f && whole < INT_MAX) ? whole + 1 : whole;
}

double ZKUtility::Round(double value, int digits) {
    if (digits < -15 || digits > 15) {
        throw ArgumentOutOfRangeError("digits", "Rounding digits must be between -15 and 15, inclusive.");
    }
    // nearbyint rounds in the default mode: to nearest, midpoints to the even neighbour.
    if (digits >= 0) {
        const double power = std::pow(10.0, digits);
        const double scaled = value * power;
        if (!std::isfinite(scaled)) return value;
        return std::nearbyint(scaled) / power;
    }
    const double power = std::pow(10.0, -digits);
    return std::nearbyint(value / power) * power;
}

engine::DateTime ZKUtility::GetNextOccurringDay(const engine::DateTime& src, int dow) {
    return engine::Clock::ToUtc(MidnightOfWeekday(src, dow));
}

engine::DateTime ZKUtility::GetNextOccurringDay(const engine::DateTime& src, int dow, std::chrono::seconds ts) {
    const auto source = engine::Clock::FromUtc(src.year, src.month, src.day, src.hour, src.minute, src.second);
    auto result = MidnightOfWeekday(src, dow) + ts;
    if (result < source) result += std::chrono::days(7);
    return engine::Clock::ToUtc(result);
}

float ZKUtility::CurrentDPI() {
    if (!dpiKnown_) {
        currentDpi_ = DeviceProfiles::GetDeviceDPI();
        dpiKnown_ = true;
    }
    return currentDpi_;
}

float ZKUtility::TouchInputModifier() {
    const float dpi = CurrentDPI();
    return dpi == 0.0f ? 1.0f : TARGET_DPI / dpi;
}

void ZKUtility::ResetForTests() { dpiKnown_ = false; }
