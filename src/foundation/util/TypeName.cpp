/*
 * Forwards to the engine's type naming, sparing callers its header.
 */
#include "foundation/util/TypeName.h"

#include "engine/core/Guard.h"

std::string FullTypeName(const std::type_info& type) { return engine::Guard::TypeName(type); }
