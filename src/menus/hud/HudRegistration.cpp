/*
 * Registers MenuPlay with the engine's component registry under its own name and exposes five
 * fields, all declared by IMenu, under theirs.
 */
#include "menus/hud/HudRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "menus/MenuPlay.h"

void RegisterHudComponents() {
    engine::ComponentRegistry::Get()
        .Register<MenuPlay>("MenuPlay")
        .Field("Panel", &IMenu::Panel)
        .Field("RequiresAudioFilter", &IMenu::RequiresAudioFilter)
        .Field("ShouldPlayMusic", &IMenu::ShouldPlayMusic)
        .Field("RequiresShadowBackground", &IMenu::RequiresShadowBackground)
        .Field("RequiresPaintSplat", &IMenu::RequiresPaintSplat);
}
