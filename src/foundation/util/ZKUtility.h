#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/clock/Clock.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Material;
}

// An argument outside the range an operation accepts; names the argument.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// The shared toolbox: curve points, URL escaping, digests, tweens, number texts, rounding, word
// wrapping, weekday arithmetic, scripted planes and the device tests. Everything is class-wide;
// the device density is read once, when first needed.
class ZKUtility : public engine::Behaviour {
public:
    static constexpr float TARGET_DPI = 300.0f;
    // The literal 0.7 is kept as the rotations were always written (not 0.7071).
    static inline const glm::quat Quaternion90DegreesY{0.7f, 0.0f, 0.7f, 0.0f};
    static inline const glm::quat Quaternion180DegreesY{0.0f, 0.0f, 1.0f, 0.0f};
    static inline const glm::quat Quaternion270DegreesY{-0.7f, 0.0f, 0.7f, 0.0f};

    // The point at t (held to [0, 1]) on the Bezier curve of the points; the zero vector when
    // there are none.
    static glm::vec3 Bezier(std::span<const glm::vec3> points, float t);

    // Escapes the text as a whole URI: unreserved and reserved characters stay, every other
    // byte becomes %XX.
    static std::string URLEscape(std::string_view url);
    // Escapes one query or form value: only unreserved characters stay, so "&", "=", "?" and
    // "#" stay inside the value.
    static std::string URLEscapeValue(std::string_view value);
    // The MD5 digest of the text's bytes as 32 lower-case hex digits.
    static std::string Md5Sum(std::string_view text);

    static void TweenPositionEaseInOut(engine::GameObject* object, float duration, const glm::vec3& point);
    static void TweenScaleEaseInOut(engine::GameObject* object, float duration, const glm::vec3& scale);

    // "N0": "," between every three digits, no decimals, whatever the machine's locale.
    static std::string NumberWithCommas(long long value);
    // The same text written into `out` (room for any value), for read-outs that change every
    // frame and must not allocate.
    static std::string_view NumberWithCommas(long long value, std::span<char, 32> out);
    // "N<decimals>": grouped like NumberWithCommas, "." before exactly that many decimals;
    // midpoints round away from zero.
    static std::string FormatNumber(double value, int decimals);

    // The largest multiple of target not above val; 0 below target; val itself for a target
    // of 0 or less.
    static int RoundToNumber(int val, int target);
    // The name as it stands, or "First L." when that fits, or the name's first length letters.
    static std::string ShortenName(std::string_view name, int length);
    // Truncates toward zero, then adds 1 when the dropped fraction is above 0.
    static int RoundUp(float value);
    // Truncates toward zero, then adds 1 when the dropped fraction is above 0.5.
    static int RoundFloatToInt(float value);
    // To digits decimals (to a multiple of 10^-digits below 0); midpoints go to the even side.
    // Throws ArgumentOutOfRangeError for digits outside [-15, 15].
    static double Round(double value, int digits);

    // Midnight of the day with weekday dow (0 = Sunday) in src's week, which starts on Sunday.
    static engine::DateTime GetNextOccurringDay(const engine::DateTime& src, int dow);
    // That midnight plus ts; one week later when that is before src.
    static engine::DateTime GetNextOccurringDay(const engine::DateTime& src, int dow, std::chrono::seconds ts);

    // A scene object "New_Plane_Fom_Script" showing a square of side 2 × size across x and y.
    static engine::GameObject* CreatePlane(float size);
    // CreatePlane(size) drawn with the material and always turned to the main camera (a
    // "BillboardPlane", stood up about z).
    static engine::GameObject* CreateBillboardWithMaterial(std::shared_ptr<engine::Material> material, float size);
    // A plane of the built-in shape showing the texture at the resource path; none (with an
    // error line) when there is no texture there.
    static engine::GameObject* CreatePlaneWithTexture(std::string_view path);
    static engine::GameObject* Instantiate(const engine::GameObject* original);

    static bool IsIOSDeviceGash() { return false; }
    static bool IsIOSDeviceRetina5Inch() { return false; }
    static bool IsIOSDeviceIPad() { return false; }

    // The device's density, read once from the device profiles.
    static float CurrentDPI();
    // TARGET_DPI / the device's density, or 1 when the device gives no density.
    static float TouchInputModifier();

    // Lines of at most width characters, each ended by "\n"; a width of 0 or less leaves the
    // text as it is.
    static std::string WordWrap(std::string_view text, int width);
    // How many characters from pos go on a line of at most max, breaking at a blank.
    static int BreakLine(std::string_view text, int pos, int max);

    // Forgets the density read at first use, so the next use reads the device again.
    static void ResetForTests();

private:
    static inline bool dpiKnown_ = false;
    static inline float currentDpi_ = 0.0f;
};
