#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// Child elements holding one value each, written and read the same on every machine whatever
// its locale ("." decimal point; floats keep every digit they need to read back exactly).
class XmlFields {
public:
    static void Write(pugi::xml_node parent, const char* name, int value);
    static void Write(pugi::xml_node parent, const char* name, long long value);
    static void Write(pugi::xml_node parent, const char* name, float value);
    static void Write(pugi::xml_node parent, const char* name, double value);
    static void Write(pugi::xml_node parent, const char* name, bool value);
    static void Write(pugi::xml_node parent, const char* name, std::string_view value);
    static void Write(pugi::xml_node parent, const char* name, const char* value) {
        Write(parent, name, std::string_view(value));
    }

    // False, leaving out as it was, when the element is missing or its text is not the kind.
    static bool Read(const pugi::xml_node& parent, const char* name, int& out);
    static bool Read(const pugi::xml_node& parent, const char* name, long long& out);
    static bool Read(const pugi::xml_node& parent, const char* name, float& out);
    static bool Read(const pugi::xml_node& parent, const char* name, double& out);
    static bool Read(const pugi::xml_node& parent, const char* name, bool& out);
    static bool Read(const pugi::xml_node& parent, const char* name, std::string& out);
};

// The file side of the XML serializer.
class XmlFiles {
public:
    // A document with its declaration and an empty root element of that name.
    static pugi::xml_node Begin(pugi::xml_document& document, const char* rootName);
    // Writes through a file beside the target and renames it over the target, so a failed
    // write never leaves half a file.
    static bool Save(const pugi::xml_document& document, const std::filesystem::path& path);
    // The root element when the file exists, parses and its root has that name.
    static pugi::xml_node Load(pugi::xml_document& document, const std::filesystem::path& path,
                               const char* rootName);
    static void ReportFailure(const char* action, const std::filesystem::path& path, std::string_view why);
};
