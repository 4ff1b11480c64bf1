#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/LevelEnum.h"

// The game's strict reads of one record of a level file. A key that is missing (or empty) takes
// the default the caller gives; a value that is there but not of its form raises the one error
// that names the file, the record and the key.
class LevelFields {
public:
    LevelFields(const JSONNode& node, const LevelRecordPlace& place) : node_(node), place_(place) {}

    const LevelRecordPlace& Place() const { return place_; }
    // The key's text; empty when missing. A list or an object where a value belongs is an error.
    const std::string& Text(std::string_view key) const;
    bool Has(std::string_view key) const { return node_.HasKey(key); }

    float Float(std::string_view key) const;
    float Float(std::string_view key, float ifEmpty) const;
    int Int(std::string_view key, int ifEmpty) const;
    // A whole number from lowest to highest; one outside is an error like a text that is none.
    int Int(std::string_view key, int ifEmpty, int lowest, int highest) const;
    // "true" or "false" in any letter case.
    bool Flag(std::string_view key, bool ifEmpty) const;
    // False only when empty or "false"; any other text is true.
    bool LenientFlag(std::string_view key) const;
    float LenientFloat(std::string_view key) const;
    glm::vec3 Vector(std::string_view key, const glm::vec3& ifEmpty) const;
    // Every element of a list of vectors.
    std::vector<glm::vec3> Vectors(std::string_view key) const;
    // The elements of a list; none when the key is missing.
    const std::vector<JSONNode>& List(std::string_view key) const;

    template <class E>
    E Enum(std::string_view key) const {
        const std::string& text = Text(key);
        if (auto value = ParseLevelEnum<E>(text)) return *value;
        place_.Fail(key, "\"" + text + "\" names no member of its enumeration");
    }
    template <class E>
    E Enum(std::string_view key, E ifEmpty) const {
        return Text(key).empty() ? ifEmpty : Enum<E>(key);
    }

private:
    const JSONNode& node_;
    const LevelRecordPlace& place_;
};
