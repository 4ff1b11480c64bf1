/*
 * Turns one stored row into a value, refusing it when its storage type or range does not fit its
 * kind, so no number is silently cut down.
 */
#include "engine/prefs/PrefsValueDecoding.h"

#include <bit>
#include <climits>
#include <string>

namespace engine {

std::optional<PrefsValue> DecodePrefsValue(const PrefsStoredValue& stored) {
    using Type = PrefsStoredValue::Type;
    const std::int64_t number = stored.number;
    switch (stored.kind) {
        case kPrefsInt:
            if (stored.type != Type::Integer || number < INT_MIN || number > INT_MAX) return std::nullopt;
            return PrefsValue(static_cast<int>(number));
        case kPrefsFloat:
            if (stored.type != Type::Integer || number < 0 || number > UINT32_MAX) return std::nullopt;
            // The number is the float's bit pattern, not its amount: 1065353216 (0x3F800000) comes
            // back as 1.0f.
            return PrefsValue(std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        case kPrefsText:
            if (stored.type != Type::Text) return std::nullopt;
            // Copied, because `text` is only a view.
            return PrefsValue(std::string(stored.text));
        default: return std::nullopt;
    }
}

}  // namespace engine
