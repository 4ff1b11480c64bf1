#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
struct FieldContext;

// Builds template trees from the object form shared by scene and template files:
//   { "name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
//     "template" (a template path to start from), "components": [{ "type", "enabled", fields... }],
//     "children": [ objects... ],
//     "overrides": { "Label": { "UIText": { "text": "PLAY" } }, "Icon": { "active": false } } }
// Overrides change what a template (or the children above) put there, by path below the object
// ("" for the object itself): fields of its components by type, and its tag, layer, active flag,
// position, rotation and scale.
// Faults throw LoadError naming the file, the object and the field.
class ObjectLoader {
public:
    // Objects inside one another; deeper trees are refused, so building never runs out of stack.
    static constexpr int kMaxObjectDepth = 64;

    explicit ObjectLoader(std::string file) : file_(std::move(file)) {}

    std::shared_ptr<GameObject> BuildRoot(const nlohmann::json& object);
    // Resolves the references between objects once every root of the load stands.
    void ResolveReferences();
    std::vector<GameObject*>& Roots() { return roots_; }

private:
    FieldContext Context(const std::string& path);
    void Fill(GameObject& target, const nlohmann::json& object, const std::string& path, int depth);
    void SetObjectFields(GameObject& target, const nlohmann::json& object, FieldContext& ctx);
    void AddComponent(GameObject& target, const nlohmann::json& component, const std::string& path);
    void ApplyOverrides(GameObject& target, const nlohmann::json& overrides, const std::string& path);

    std::string file_;
    std::vector<GameObject*> roots_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
