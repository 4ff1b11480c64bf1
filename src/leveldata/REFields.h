#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "leveldata/LevelFields.h"

// The editor's reads of one record of a level file. Numbers and flags are lenient (a text that
// is no number reads as 0, a flag is false only for "false"); a key that is missing or empty
// takes the value the game's reader gives it, so a record the editor reads and writes again
// means to the game what it meant before. Vectors and enumerations are strict: a text that is
// not of their form raises the one error naming the file, the record and the key.
class REFields {
public:
    REFields(const JSONNode& node, LevelRecordPlace place)
        : m_Node(node), m_Place(std::move(place)), m_Strict(m_Node, m_Place) {}
    REFields(const REFields&) = delete;
    REFields& operator=(const REFields&) = delete;

    const LevelRecordPlace& Place() const { return m_Place; }
    bool Has(std::string_view key) const { return m_Node.HasKey(key); }
    const std::string& Text(std::string_view key) const { return m_Strict.Text(key); }

    float Float(std::string_view key, float ifEmpty) const;
    int Int(std::string_view key, int ifEmpty) const;
    bool Flag(std::string_view key, bool ifEmpty) const;
    glm::vec3 Vector(std::string_view key, const glm::vec3& ifEmpty) const { return m_Strict.Vector(key, ifEmpty); }
    // A vector that must be there.
    glm::vec3 RequiredVector(std::string_view key) const;
    std::vector<glm::vec3> Vectors(std::string_view key) const { return m_Strict.Vectors(key); }
    const std::vector<JSONNode>& List(std::string_view key) const { return m_Strict.List(key); }

    template <class E>
    E Enum(std::string_view key, E ifEmpty) const {
        return m_Strict.Enum<E>(key, ifEmpty);
    }
    template <class E>
    E RequiredEnum(std::string_view key) const {
        if (Text(key).empty()) Place().Fail(key, "a value is needed");
        return m_Strict.Enum<E>(key);
    }

private:
    const JSONNode& m_Node;
    LevelRecordPlace m_Place;
    LevelFields m_Strict;  // reads through m_Place, so it comes after it
};
