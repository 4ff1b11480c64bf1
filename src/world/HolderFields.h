#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"

// A named member of a holder of scene-set values, for reading the holder from a scene file.
template <class Holder, class Member>
struct HolderField {
    const char* name;
    Member Holder::*member;
};

// Reads a holder written as a JSON object of its field names; a name it does not have is a
// scene fault, so a misspelt field is never silently left at its default.
template <class Holder, class Member>
void ReadHolderFields(Holder& out, std::span<const HolderField<Holder, Member>> fields, const nlohmann::json& j,
                      const engine::FieldContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object of named fields");
    for (const auto& [key, value] : j.items()) {
        const HolderField<Holder, Member>* field = nullptr;
        for (const auto& f : fields) {
            if (key == f.name) field = &f;
        }
        if (!field) ctx.Fail("no field '" + key + "'");
        engine::FieldTraits<Member>::Read(out.*(field->member), value, ctx);
    }
}
