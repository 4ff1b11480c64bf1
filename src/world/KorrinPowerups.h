/*
 * Keeps six pick-up templates with default paths and a table that names them. ReadHolderFields
 * receives the table to fill them from the scene's JSON, and LoadAll walks it to load them.
 */
#pragma once

#include <array>

#include "world/HolderFields.h"
#include "world/TemplateAsset.h"

// The run controller's pick-up templates, set in the scene by path.
class KorrinPowerups {
public:
    TemplateAsset MagnetTemplate{"Powerups/Magnet"};
    TemplateAsset ScoreMultiplierTemplate{"Powerups/ScoreMultiplier"};
    TemplateAsset MonthlyCollectable{"Powerups/MonthlyCollectable"};
    TemplateAsset MysteryBox{"Powerups/MysteryBox"};
    TemplateAsset DoubleJump{"Powerups/DoubleJump"};
    TemplateAsset ChristmasPresent{"Powerups/ChristmasPresent"};

    // A new member needs its own entry here, or neither scene reading nor LoadAll reaches it. The
    // size must match too: with 7 and only six entries, the last member pointer would be null and
    // LoadAll would go through it.
    static constexpr std::array<HolderField<KorrinPowerups, TemplateAsset>, 6> Fields{{
        {"MagnetTemplate", &KorrinPowerups::MagnetTemplate},
        {"ScoreMultiplierTemplate", &KorrinPowerups::ScoreMultiplierTemplate},
        {"MonthlyCollectable", &KorrinPowerups::MonthlyCollectable},
        {"MysteryBox", &KorrinPowerups::MysteryBox},
        {"DoubleJump", &KorrinPowerups::DoubleJump},
        {"ChristmasPresent", &KorrinPowerups::ChristmasPresent},
    }};

    void LoadAll() {
        for (const auto& field : Fields) (this->*(field.member)).Load();
    }
};

template <>
struct engine::FieldTraits<KorrinPowerups> {
    static void Read(KorrinPowerups& out, const nlohmann::json& j, const engine::FieldContext& ctx) {
        ReadHolderFields<KorrinPowerups, TemplateAsset>(out, KorrinPowerups::Fields, j, ctx);
    }
};
