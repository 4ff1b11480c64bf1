/*
 * Holds a model template by shared pointer between Load and Unload, and logs an error with the
 * path on a failed load or an early read.
 */
#include "runner/ZIZCharacterAssetData.h"

#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

void ZIZCharacterAssetData::Load() {
    try {
        objectData_ = engine::Resources::LoadTemplate(Path);
    } catch (const engine::LoadError& e) {
        // A failed reload also drops the template loaded before, so IsLoaded turns false.
        objectData_.reset();
        engine::Log::Error("ZIZCharacterAssetData: the model '" + Path + "' cannot be read: " + e.what());
        return;
    }
    if (!objectData_) engine::Log::Error("ZIZCharacterAssetData: no model at '" + Path + "'");
}

const engine::GameObject* ZIZCharacterAssetData::ObjectData() const {
    if (!objectData_) engine::Log::Error("ZIZCharacterAssetData: model not loaded [" + Path + "]");
    return objectData_.get();
}
