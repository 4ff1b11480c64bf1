#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "foundation/util/XmlFields.h"

// How a type is written as XML. Specialise it for each type the serializer handles:
//   template <> struct XmlTraits<Settings> {
//       static constexpr const char* Root = "Settings";
//       static void Write(const Settings& s, pugi::xml_node node);   // node is the root element
//       static bool Read(Settings& s, const pugi::xml_node& node);   // false: not a Settings
//   };
template <class T>
struct XmlTraits;

// Writes objects to XML files and reads them back. Failures are reported as failures: a write
// that did not complete leaves the old file in place and answers false.
template <class T>
class XmlSerializer {
public:
    static bool Serialize(const T& data, const std::filesystem::path& path) {
        pugi::xml_document document;
        pugi::xml_node root = XmlFiles::Begin(document, XmlTraits<T>::Root);
        try {
            XmlTraits<T>::Write(data, root);
        } catch (const std::exception& e) {
            XmlFiles::ReportFailure("write", path, e.what());
            return false;
        }
        return XmlFiles::Save(document, path);
    }

    // None when there is no file at the path (none is made), or it is not XML of the type.
    static std::optional<T> Deserialize(const std::filesystem::path& path) {
        pugi::xml_document document;
        const pugi::xml_node root = XmlFiles::Load(document, path, XmlTraits<T>::Root);
        if (!root) return std::nullopt;
        T value{};
        try {
            if (!XmlTraits<T>::Read(value, root)) {
                XmlFiles::ReportFailure("read", path, "the file does not hold this kind of object");
                return std::nullopt;
            }
        } catch (const std::exception& e) {
            XmlFiles::ReportFailure("read", path, e.what());
            return std::nullopt;
        }
        return value;
    }
};
