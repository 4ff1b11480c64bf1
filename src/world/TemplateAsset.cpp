/*
 * Loads a template lazily from its path and remembers the outcome, success or failure, until the
 * path changes or Unload is called.
 */
#include "world/TemplateAsset.h"

#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"

void TemplateAsset::SetPath(std::string path) {
    // The same path again keeps the loaded template, and also a remembered failure.
    if (path == path_) return;
    path_ = std::move(path);
    Unload();
}

const engine::GameObject* TemplateAsset::Get() {
    if (object_ || tried_ || path_.empty()) return object_.get();
    // Set before the load, so a load that throws also counts as tried and later calls return null
    // without reading again.
    tried_ = true;
    try {
        object_ = engine::Resources::LoadTemplate(path_);
    } catch (const engine::LoadError& e) {
        ZKDebug::LogError(std::string("Template cannot be used: ") + e.what());
    }
    if (!object_) ZKDebug::LogError("No template at path: " + path_);
    return object_.get();
}

void TemplateAsset::Unload() {
    // Drops this holder's share only; clearing tried_ as well lets the next Get load afresh.
    object_.reset();
    tried_ = false;
}

void engine::FieldTraits<TemplateAsset>::Read(TemplateAsset& out, const nlohmann::json& j,
                                              const engine::FieldContext& ctx) {
    if (j.is_null()) {
        out.SetPath({});
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a template path");
    out.SetPath(j.get<std::string>());
}
