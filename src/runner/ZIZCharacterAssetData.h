#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

// One model of the registry: the resource path of its template and, while it is needed, the
// loaded template itself.
class ZIZCharacterAssetData {
public:
    ZIZCharacterAssetData() = default;
    explicit ZIZCharacterAssetData(std::string path) : Path(std::move(path)) {}

    // Loads the template; a missing or unreadable one leaves the entry unloaded, with an error
    // line naming the path.
    void Load();
    bool IsLoaded() const { return objectData_ != nullptr; }
    // The loaded template; none (and an error line) while it is not loaded.
    const engine::GameObject* ObjectData() const;
    void Unload() { objectData_.reset(); }

    std::string Path;

private:
    std::shared_ptr<engine::GameObject> objectData_;
};
