#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"

// A template object named in the scene by its resource path, loaded on first use and kept while
// this holder keeps it. A path with no template there logs one error line and reads as none
// from then on, so a missing model is skipped, never dereferenced.
class TemplateAsset {
public:
    TemplateAsset() = default;
    explicit TemplateAsset(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    void SetPath(std::string path);

    // The template, loading it when it was not asked for yet; none when unset or missing.
    const engine::GameObject* Get();
    // Loads now (start-up does this for every holder, so a run never reads from disk).
    bool Load() { return Get() != nullptr; }
    bool Loaded() const { return object_ != nullptr; }
    void Unload();

private:
    std::string path_;
    std::shared_ptr<engine::GameObject> object_;
    bool tried_ = false;
};

// Written in scene files as the template's resource path, or null for none.
template <>
struct engine::FieldTraits<TemplateAsset> {
    static void Read(TemplateAsset& out, const nlohmann::json& j, const engine::FieldContext& ctx);
};
