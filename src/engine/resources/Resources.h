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
    // Parses a JSON resource; a file that is not JSON throws LoadError naming it.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    // A template object tree. The same object is handed out for a path while anything still
    // holds it; a missing file gives none and a bad one throws LoadError.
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
};

}  // namespace engine
