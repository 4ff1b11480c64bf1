#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// The resource store: files below one or more roots (the shipped resources/ folder first, then
// what the build generates), read by a path without its ending, such as "JSON/LevelData/x".
class Resources {
public:
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // Roots from $VELLORA_RESOURCES (':'-separated) or the folders the build knows of.
    static void UseDefaultRoots();

    // The file for a resource path, trying each ending in turn ("" means the path as given).
    // Paths that leave the store ("..", absolute paths) find nothing.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         const std::vector<std::string>& endings = {""});
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view path,
                                                               const std::vector<std::string>& endings);
    // Parses a JSON resource; a file that is not JSON, or nested deeper than kMaxJsonDepth,
    // throws LoadError naming it.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // The same check for a text in hand; `name` is what the error calls it.
    static nlohmann::json ParseJson(const std::string& text, const std::string& name);
    // Arrays and objects inside one another; the deepest shipped file uses 16.
    static constexpr int kMaxJsonDepth = 128;
    // Templates built from templates: a chain longer than this is refused.
    static constexpr std::size_t kMaxTemplateChain = 32;

    // A template object tree. The same object is handed out for a path while anything still
    // holds it; a missing file gives none and a bad one throws LoadError, as does a template
    // that starts from itself, directly or through others (the error names the chain).
    static std::shared_ptr<GameObject> LoadTemplate(std::string_view path);
    static bool TemplateLoaded(std::string_view path);

    // Lets other modules (textures, sounds, clips) drop what nothing uses any more.
    static void AddUnloadHook(std::function<void()> hook);
    static void UnloadUnusedAssets();
    static void ClearCache();

private:
    static std::vector<std::filesystem::path> roots_;
    static std::map<std::string, std::shared_ptr<GameObject>, std::less<>> templates_;
    static std::vector<std::function<void()>> unloadHooks_;
    static std::vector<std::string> templateChain_;
};

}  // namespace engine
