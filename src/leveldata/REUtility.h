#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

class JSONNode;

// Helpers of the level editor's writers and readers of the level files.
class REUtility {
public:
    class JSONParsing {
    public:
        // The vector in the files' form, quotes included: "0.00,0.50,12.25".
        static std::string Vec3ToJSON(const glm::vec3& vec);
        // The strict vector read; throws LevelDataError when the text is not three numbers.
        static glm::vec3 JSONToVec3(std::string_view jsonString);

        // One member "key":value appended to the text, the value in the form of its type: a text
        // quoted (and escaped), a vector in its form, a flag as "True"/"False", an integer bare,
        // a float bare in the general number form.
        static void AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder);
        static void AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder);
        static void AppendKeyValueJSONPair(std::string_view key, const glm::vec3& value, std::string& builder);
        static void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder);
        static void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder);
        static void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder);

        // The member's value read leniently, or the default when the node or the member is not
        // there; the vector form reads strictly and throws on a bad vector.
        static bool SafeParse(const JSONNode* node, std::string_view key, bool defaultValue);
        static int SafeParse(const JSONNode* node, std::string_view key, int defaultValue);
        static float SafeParse(const JSONNode* node, std::string_view key, float defaultValue);
        static glm::vec3 SafeParse(const JSONNode* node, std::string_view key, const glm::vec3& defaultValue);
    };
};
