/*
 * Stores values as child elements of an XML node and reads them back, and saves and loads whole
 * documents. A save goes Begin, the Write overloads, then Save, which hands the text to
 * AtomicTextFile; a load goes Load, then the Read overloads on the root it returns. Read answers
 * false and leaves its output as it was when the element is missing or its text does not fit the
 * type. File failures are logged as warnings and not thrown.
 */
#include "foundation/util/XmlFields.h"

#include <charconv>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"
#include "foundation/util/AtomicTextFile.h"

namespace {

// to_chars ignores the locale and gives floating-point values the shortest text that reads back to
// the same value, so 0.1f is stored as "0.1".
template <class N>
void WriteNumber(pugi::xml_node parent, const char* name, N value) {
    char buf[64];
    // The limit is one short of the buffer because to_chars writes no terminator, and one is added
    // below.
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, value).ptr;
    *end = '\0';
    parent.append_child(name).text().set(buf);
}

std::string_view Trimmed(const char* text) {
    std::string_view s(text);
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For " 42\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

template <class N>
bool ReadNumber(const pugi::xml_node& parent, const char* name, N& out) {
    const pugi::xml_node child = parent.child(name);
    if (!child) return false;
    const std::string_view text = Trimmed(child.text().get());
    N value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: for an int, "12x" and "1.5" stop before the end
    // and "3000000000" overflows, so all three are refused. The value is parsed into a local so
    // that out changes only on success.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace

void XmlFields::Write(pugi::xml_node parent, const char* name, int value) { WriteNumber(parent, name, value); }
void XmlFields::Write(pugi::xml_node parent, const char* name, long long value) { WriteNumber(parent, name, value); }
void XmlFields::Write(pugi::xml_node parent, const char* name, float value) { WriteNumber(parent, name, value); }
void XmlFields::Write(pugi::xml_node parent, const char* name, double value) { WriteNumber(parent, name, value); }

void XmlFields::Write(pugi::xml_node parent, const char* name, bool value) {
    parent.append_child(name).text().set(value ? "true" : "false");
}

void XmlFields::Write(pugi::xml_node parent, const char* name, std::string_view value) {
    // The copy supplies the terminating null that a string_view does not promise.
    parent.append_child(name).text().set(std::string(value).c_str());
}

bool XmlFields::Read(const pugi::xml_node& parent, const char* name, int& out) { return ReadNumber(parent, name, out); }
bool XmlFields::Read(const pugi::xml_node& parent, const char* name, long long& out) {
    return ReadNumber(parent, name, out);
}
bool XmlFields::Read(const pugi::xml_node& parent, const char* name, float& out) { return ReadNumber(parent, name, out); }
bool XmlFields::Read(const pugi::xml_node& parent, const char* name, double& out) {
    return ReadNumber(parent, name, out);
}

// Accepts the words Write produces and also "1" and "0"; case matters, so "True" is refused.
bool XmlFields::Read(const pugi::xml_node& parent, const char* name, bool& out) {
    const pugi::xml_node child = parent.child(name);
    if (!child) return false;
    const std::string_view text = Trimmed(child.text().get());
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}

// Unlike the numbers, the text is not trimmed, and an empty element gives an empty string and
// true.
bool XmlFields::Read(const pugi::xml_node& parent, const char* name, std::string& out) {
    const pugi::xml_node child = parent.child(name);
    if (!child) return false;
    out = child.text().get();
    return true;
}

// The declaration is appended first because XML allows it only at the very start. The returned
// node is a handle into document, which must outlive it.
pugi::xml_node XmlFiles::Begin(pugi::xml_document& document, const char* rootName) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    return document.append_child(rootName);
}

bool XmlFiles::Save(const pugi::xml_document& document, const std::filesystem::path& path) {
    std::ostringstream text;
    // Rendered in memory first, so the file step receives the complete text at once.
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    std::string why;
    if (AtomicTextFile::Write(path, text.str(), &why)) return true;
    ReportFailure("write", path, why);
    return false;
}

// Gives the root element, or an empty node on failure. A missing file is silent, as there may be
// nothing saved yet, while a file that does not parse or has another root name is logged. The root
// lives in document, so the caller must keep that alive while reading.
pugi::xml_node XmlFiles::Load(pugi::xml_document& document, const std::filesystem::path& path,
                              const char* rootName) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    if (!result) {
        ReportFailure("read", path, result.description());
        return {};
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != rootName) {
        ReportFailure("read", path, "the file does not hold this kind of object");
        return {};
    }
    return root;
}

void XmlFiles::ReportFailure(const char* action, const std::filesystem::path& path, std::string_view why) {
    engine::Log::Warning(std::string("XmlSerializer: cannot ") + action + " '" + path.string() + "': " + std::string(why));
}
