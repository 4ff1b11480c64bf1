#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

// Arrays of records in the form {"slots":[ ...items... ]}. Items convert through nlohmann's
// to_json / from_json for their type.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> slots;
    };

    // The items of the text; none (with a warning) when the text is not JSON of that form or an
    // item does not convert. A text without "slots" holds no items.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        try {
            const nlohmann::json document = nlohmann::json::parse(json);
            if (!document.is_object()) throw std::invalid_argument("the text is not a JSON object");
            const auto slots = document.find("slots");
            if (slots == document.end() || slots->is_null()) return std::vector<T>{};
            return slots->template get<std::vector<T>>();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("JsonHelper.FromJson: ") + e.what());
            return std::nullopt;
        }
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& items) {
        nlohmann::json document = nlohmann::json::object();
        document["slots"] = items;
        // Bytes that are not UTF-8 become U+FFFD rather than failing the whole write.
        return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};
