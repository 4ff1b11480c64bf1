/*
 * Expands one macro list of names twice inside the class: first into a TemplateAsset member for
 * each name, then into a constexpr table that pairs the name as text with a pointer to that
 * member. Scene reading hands this table to ReadHolderFields, and LoadAll walks the same table to
 * load the templates. A name added to the list therefore gets its member, its scene key and its
 * preloading with no other edit.
 */
#pragma once

#include <array>
#include <string>

#include "world/HolderFields.h"
#include "world/ResourcePaths.h"
#include "world/TemplateAsset.h"

// Every obstacle template field, by name; each defaults to "Obstacles/" + its name.
#define KORRIN_OBSTACLE_TEMPLATES(X)                                                                         \
    X(SceneryBus) X(SceneryBusBlue) X(SceneryBusYellow) X(SceneryBusRed)                                     \
    X(SceneryBusBendy) X(SceneryBusBendyBlue) X(SceneryBusBendyYellow) X(SceneryBusBendyRed)                 \
    X(SceneryBusBendyDouble) X(SceneryBusBendyDoubleBlue) X(SceneryBusBendyDoubleYellow)                     \
    X(SceneryBusBendyDoubleRed) X(ScenerySafeBus) X(ScenerySafeBusBlue) X(ScenerySafeBusYellow)              \
    X(ScenerySafeBusRed) X(SceneryBusBendyTriple) X(SceneryBusBendyTripleBlue) X(SceneryBusBendyTripleYellow) \
    X(SceneryBusBendyTripleRed) X(SceneryBusBendyQuad) X(SceneryBusBendyQuadBlue) X(SceneryBusBendyQuadYellow) \
    X(SceneryBusBendyQuadRed) X(SceneryBusBendyFive) X(SceneryBusBendyFiveBlue) X(SceneryBusBendyFiveYellow)  \
    X(SceneryBusBendyFiveRed) X(SceneryBusMini) X(SceneryBollard) X(SceneryPipe) X(SceneryPipeLong)           \
    X(SceneryPipeChock) X(SceneryRamp) X(SceneryRamp2) X(SpringPlatform) X(GrindSection) X(GrindSectionHigh)  \
    X(GrindSectionUp) X(GrindSectionDown) X(GrindSectionLeftToRight) X(GrindSectionRightToLeft)               \
    X(GrindSectionLeftToRightHigh) X(GrindSectionRightToLeftHigh) X(SceneryRoadSign) X(SceneryTaxi)           \
    X(SceneryTrafficCalmingMid) X(SceneryTrafficCalmingSide) X(SceneryTrafficCalmingSideMirror)               \
    X(SceneryAmericanFootballer) X(SceneryBanana) X(SceneryBurger) X(SceneryCoffeDead) X(SceneryCoffeeWaving) \
    X(SceneryRoadWorks) X(SceneryTrex) X(SceneryFatMan) X(SceneryFence) X(SceneryFenceJump)                   \
    X(SceneryFenceDuck) X(ArrowDuck) X(GrindSectionLeftToRightKerb) X(GrindSectionRightToLeftKerb)            \
    X(GrindSectionDownKerb) X(GrindSectionHighKerb) X(GrindSectionKerb) X(GrindSectionUpKerb)

// The run controller's obstacle templates, set in the scene by path.
class KorrinObstacles {
public:
// #name turns the macro argument into text, so SceneryBus defaults to the obstacle folder's path
// followed by "SceneryBus". Renaming a list entry therefore changes both its default path and its
// key in Fields. The std::string on the left makes + join text.
#define KORRIN_OBSTACLE_FIELD(name) TemplateAsset name{std::string(ResourcePaths::ObstacleFolder) + #name};
    KORRIN_OBSTACLE_TEMPLATES(KORRIN_OBSTACLE_FIELD)
#undef KORRIN_OBSTACLE_FIELD

#define KORRIN_OBSTACLE_ENTRY(name) HolderField<KorrinObstacles, TemplateAsset>{#name, &KorrinObstacles::name},
    static constexpr std::array Fields{KORRIN_OBSTACLE_TEMPLATES(KORRIN_OBSTACLE_ENTRY)};
#undef KORRIN_OBSTACLE_ENTRY

    // Loads every template, so placing obstacles during a run never reads from disk.
    void LoadAll() {
        // A table entry holds a pointer to a member, not to an object, so ->* is needed to bind it
        // to this instance. That is what lets one static table serve any KorrinObstacles.
        for (const auto& field : Fields) (this->*(field.member)).Load();
    }
};

template <>
struct engine::FieldTraits<KorrinObstacles> {
    static void Read(KorrinObstacles& out, const nlohmann::json& j, const engine::FieldContext& ctx) {
        ReadHolderFields<KorrinObstacles, TemplateAsset>(out, KorrinObstacles::Fields, j, ctx);
    }
};
