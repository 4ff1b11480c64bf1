#pragma once

#include <memory>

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

// A mesh built from a primitive: its name alone ("box"), or {"mesh": "cylinder", "size": [x, y, z],
// "radius": r, "height": h, "segments": n} with any of the shape's keys left out.
template <>
struct FieldTraits<std::shared_ptr<Mesh>> {
    static void Read(std::shared_ptr<Mesh>& out, const nlohmann::json& j, const FieldContext& ctx);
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
