#pragma once

#include "engine/core/FieldTraits.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rect.h"

namespace engine {

// Primitive names as scene files write them: "box", "plane", "quad", "cylinder", "sphere", "capsule".
template <>
struct FieldTraits<PrimitiveType> {
    static void Read(PrimitiveType& out, const nlohmann::json& j, const FieldContext& ctx);
};

// "sky", "color", "depth" or "none" (or the enumeration's number).
template <>
struct FieldTraits<CameraClearFlags> {
    static void Read(CameraClearFlags& out, const nlohmann::json& j, const FieldContext& ctx);
};

// [x, y, width, height].
template <>
struct FieldTraits<Rect> {
    static void Read(Rect& out, const nlohmann::json& j, const FieldContext& ctx);
};

}  // namespace engine
