#pragma once

#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "foundation/persistence/KeyScrambler.h"
#include "foundation/util/ZKUtility.h"

namespace ZKSharedScripts {

// The older copy of the shared utilities, kept with the older shared scripts. Its operations
// behave as ZKUtility's of the same name; it differs in its URL escaping (piece by piece), its
// tweens (which do nothing) and its low-end device test.
class Utility : public engine::Behaviour {
public:
    // The same values as ZKUtility's, written the same way.
    static inline const glm::quat Quaternion90DegreesY{0.7f, 0.0f, 0.7f, 0.0f};
    static inline const glm::quat Quaternion180DegreesY{0.0f, 0.0f, 1.0f, 0.0f};
    static inline const glm::quat Quaternion270DegreesY{-0.7f, 0.0f, 0.7f, 0.0f};

    static engine::GameObject* CreatePlaneWithTexture(std::string_view path) { return ZKUtility::CreatePlaneWithTexture(path); }
    static engine::GameObject* Instantiate(const engine::GameObject* original) { return ZKUtility::Instantiate(original); }
    static engine::GameObject* CreatePlane(float size) { return ZKUtility::CreatePlane(size); }
    static engine::GameObject* CreateBillboardWithMaterial(std::shared_ptr<engine::Material> material, float size) {
        return ZKUtility::CreateBillboardWithMaterial(std::move(material), size);
    }
    static std::string NumberWithCommas(long long value) { return ZKUtility::NumberWithCommas(value); }
    static int RoundToNumber(int val, int target) { return ZKUtility::RoundToNumber(val, target); }
    static std::string ShortenName(std::string_view name, int length) { return ZKUtility::ShortenName(name, length); }
    static int RoundUp(float value) { return ZKUtility::RoundUp(value); }
    static int RoundFloatToInt(float value) { return ZKUtility::RoundFloatToInt(value); }
    static double Round(double value, int digits) { return ZKUtility::Round(value, digits); }
    static std::string WordWrap(std::string_view text, int width) { return ZKUtility::WordWrap(text, width); }
    static int BreakLine(std::string_view text, int pos, int max) { return ZKUtility::BreakLine(text, pos, max); }
    static std::string ScrambleString(std::string_view text) { return KeyScrambler::ScrambleString(text); }
    static std::string ScrambleStringFlip(std::string_view text) { return KeyScrambler::ScrambleStringFlip(text); }

    static bool IsIOSDeviceRetina5Inch() { return false; }
    static bool IsIOSDeviceLowEnd() { return false; }
    static void TweenPositionEaseInOut(engine::GameObject*, float, const glm::vec3&) {}
    static void TweenScaleEaseInOut(engine::GameObject*, float, const glm::vec3&) {}

    // Escapes each "/"-separated piece as a form value, so the path's slashes (and a leading
    // "http://") stay while every other reserved character inside a piece is escaped.
    static std::string URLEscape(std::string_view url);
};

}  // namespace ZKSharedScripts
