/*
 * Enters two utility components in the engine's shared registry under fixed names.
 */
#include "foundation/util/UtilRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/util/SendToFlashScript.h"
#include "foundation/util/TextValues.h"

void RegisterUtilComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<GameTextValues>("GameTextValues");
    // The member pointer ties the name "responder" to that field of the component.
    registry.Register<SendToFlashScript>("SendToFlashScript").Field("responder", &SendToFlashScript::responder);
}
