#pragma once

#include <string>
#include <string_view>

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/gui/Gui.h"

class JSONNode;
class REBaseInstance;

namespace engine {
class GameObject;
}

// Helpers of the level editor: of its records and their writers and readers of the level files,
// and (defined with the editor, in editor/REUtilityEditor.cpp) of its panels and scene models.
class REUtility {
public:
    // ---- Panels and scene models (editor/REUtilityEditor.cpp)

    // Counts the inspector's float fields drawn, so each gets a name of its own; it wraps
    // rather than overflows in a long session.
    static inline unsigned DrawCalls = 0;

    // A label with a black shadow one pixel up and left of it.
    static void Label(std::string_view text, const engine::GuiStyle* style);
    // A label outlined in black, readable over the bright street.
    static void Label(std::string_view text);
    // The rectangle moved by `offset`, its size kept.
    static engine::GuiRect Add(const engine::GuiRect& src, const glm::vec2& offset);
    // Runs `act` once for each mouse button that went down this frame on the last control.
    static void CheckLastGUIObjectMouseDown(const std::function<void()>& act);
    // Gives every renderer on and below `go` without a mesh collider one of its mesh.
    static void ApplyMeshCollidersToSceneObject(engine::GameObject* go);
    // Makes every collider on and below `go` select `obj` when clicked; a collider that already
    // selects something keeps it.
    static void ApplyMouseSelectorsToSceneObject(engine::GameObject* go, const std::shared_ptr<REBaseInstance>& obj);
    // The triangles of every mesh on and below `go`.
    static int CalculateObjectTriangleCount(const engine::GameObject* go);
    // The smallest box holding the world origin and the bounds of every collider on and below
    // `go`.
    static void CalculateColliderBounds(const engine::GameObject* go, glm::vec3& minBounds, glm::vec3& maxBounds);
    static bool CommandControlHeld();
    static bool ShiftHeld();

    // ---- Records
    // Vectors count as equal when the squared length of their difference is below 1e-10, so a
    // setter given what it holds, give or take rounding, does nothing.
    static bool VectorsEqual(const glm::vec3& a, const glm::vec3& b);
    // Stores a value that differs from the field's and says whether it did.
    template <class T>
    static bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        return true;
    }
    static bool Change(glm::vec3& field, const glm::vec3& value) {
        if (VectorsEqual(field, value)) return false;
        field = value;
        return true;
    }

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
