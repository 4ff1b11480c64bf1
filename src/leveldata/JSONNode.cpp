/*
 * Turns JSON text into a tree of JSONNode and answers lookups on it. Parse runs the nlohmann event
 * reader over the text; the builder's Put and Open both ask Place for the new node's slot, and a
 * stack of open containers decides where that is. A handler that returns false stops the reading,
 * and Parse then throws with the stored error. Lookups that find nothing return one shared empty
 * node, so they can be chained, and conversions give the fallback when the text does not convert.
 */
#include "leveldata/JSONNode.h"

#include <nlohmann/json.hpp>

#include "leveldata/LevelText.h"

// Builds the text-keeping tree from the reader's events, so bare numbers keep their exact text.
class JSONNodeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    JSONNode root;

    bool null() override { return Put(JSONNode::Kind::Null, ""); }
    bool boolean(bool v) override { return Put(JSONNode::Kind::Value, v ? "true" : "false"); }
    bool number_integer(number_integer_t v) override { return Put(JSONNode::Kind::Value, std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Put(JSONNode::Kind::Value, std::to_string(v)); }
    // The converted number is ignored and its text kept, so 0.10 stays "0.10".
    bool number_float(number_float_t, const string_t& s) override { return Put(JSONNode::Kind::Value, AsWritten(s)); }
    bool string(string_t& s) override { return Put(JSONNode::Kind::Value, s); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JSONNode::Kind::Object); }
    bool key(string_t& k) override {
        // The key comes before its value; Place uses it before a nested object can overwrite it.
        pendingKey_ = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JSONNode::Kind::Array); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = std::string("not JSON: ") + e.what();
        return false;
    }
    std::string error;

private:
    // The reader hands a number's text over with the C locale's decimal point in place of the
    // file's "."; a number holds nothing else but digits, signs and exponent marks.
    static std::string AsWritten(std::string text) {
        for (char& c : text) {
            const bool kept = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E';
            if (!kept) c = '.';
        }
        return text;
    }
    JSONNode* Place() {
        // The first value has no container around it and becomes the root.
        if (stack_.empty()) return &root;
        JSONNode* parent = stack_.back();
        if (parent->kind_ == JSONNode::Kind::Object) {
            // A repeated key adds a second member, so Count and indexes see both. Adding may move
            // earlier siblings, so a returned pointer holds only until the next Place in the same
            // container.
            parent->members_.emplace_back(pendingKey_, JSONNode{});
            return &parent->members_.back().second;
        }
        parent->elements_.emplace_back();
        return &parent->elements_.back();
    }
    bool Put(JSONNode::Kind kind, std::string text) {
        JSONNode* n = Place();
        n->kind_ = kind;
        n->text_ = std::move(text);
        return true;
    }
    bool Open(JSONNode::Kind kind) {
        // Checked before the push: with 64 containers open, the 65th is refused. No parse_error
        // event follows a false result, so the message is set here.
        if (stack_.size() >= JSONNode::MaxDepth) {
            error = "lists and objects nested deeper than " + std::to_string(JSONNode::MaxDepth) + " levels";
            return false;
        }
        JSONNode* n = Place();
        n->kind_ = kind;
        stack_.push_back(n);
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    // Children live in vectors that may grow; the stack only ever points at the innermost open
    // containers, whose parents do not change while they are open.
    std::vector<JSONNode*> stack_;
    std::string pendingKey_;
};

JSONNode JSONNode::Parse(std::string_view text) {
    JSONNodeBuilder builder;
    // Text after the first complete value also counts as a failure.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) throw ParseError(builder.error.empty() ? "not JSON" : builder.error);
    return std::move(builder.root);
}

const JSONNode& JSONNode::Missing() {
    // Built once and kept to the end of the program, so references to it stay valid.
    static const JSONNode missing;
    return missing;
}

bool JSONNode::HasKey(std::string_view key) const {
    for (const auto& m : members_) {
        if (m.first == key) return true;
    }
    return false;
}

const JSONNode& JSONNode::operator[](std::string_view key) const {
    // The last of two equal keys wins, as most readers do.
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
        if (it->first == key) return it->second;
    }
    return Missing();
}

const JSONNode& JSONNode::operator[](std::size_t index) const {
    if (kind_ == Kind::Array) return index < elements_.size() ? elements_[index] : Missing();
    // An object can be walked by index too, in the order of the file; a plain value has no
    // children.
    if (kind_ == Kind::Object) return index < members_.size() ? members_[index].second : Missing();
    return Missing();
}

std::size_t JSONNode::Count() const {
    if (kind_ == Kind::Array) return elements_.size();
    if (kind_ == Kind::Object) return members_.size();
    return 0;
}

int JSONNode::AsInt(int fallback) const {
    int v = 0;
    return LevelText::ParseInt(text_, v) ? v : fallback;
}

float JSONNode::AsFloat(float fallback) const {
    float v = 0.0f;
    return LevelText::ParseFloat(text_, v) ? v : fallback;
}

bool JSONNode::AsBool(bool fallback) const {
    bool v = false;
    return LevelText::ParseFlag(text_, v) ? v : fallback;
}
