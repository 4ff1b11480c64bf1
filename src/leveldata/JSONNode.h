#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A read-only JSON tree that keeps every value as text, whether it was written quoted or bare:
// the level files write numbers both ways and their readers convert the text themselves.
// A key or index that is not there yields an empty node whose text is empty.
class JSONNode {
public:
    enum class Kind { None, Null, Value, Object, Array };

    // The level files nest five deep; a tree this deep is no level file, and a bound keeps every
    // walk over the tree (its destructor included) from running out of stack.
    static constexpr std::size_t MaxDepth = 64;

    class ParseError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws ParseError on a text that is not JSON ("not JSON: " and the reader's message) or
    // that nests lists and objects deeper than MaxDepth.
    static JSONNode Parse(std::string_view text);

    Kind GetKind() const { return kind_; }
    bool Exists() const { return kind_ != Kind::None; }
    bool IsObject() const { return kind_ == Kind::Object; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool HasKey(std::string_view key) const;

    const JSONNode& operator[](std::string_view key) const;
    const JSONNode& operator[](std::size_t index) const;
    // Members of an object or elements of an array.
    std::size_t Count() const;
    const std::vector<std::pair<std::string, JSONNode>>& Members() const { return members_; }
    const std::vector<JSONNode>& Elements() const { return elements_; }

    // The value as text: a string's characters, a number as written, "true"/"false"; empty for
    // objects, arrays, null and missing nodes.
    const std::string& Value() const { return text_; }
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0.0f) const;
    bool AsBool(bool fallback = false) const;

private:
    friend class JSONNodeBuilder;
    static const JSONNode& Missing();

    Kind kind_ = Kind::None;
    std::string text_;
    std::vector<std::pair<std::string, JSONNode>> members_;
    std::vector<JSONNode> elements_;
};
