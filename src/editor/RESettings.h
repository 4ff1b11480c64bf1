#pragma once

#include <glm/glm.hpp>

#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiStyle.h"
#include "engine/input/KeyCode.h"
#include "leveldata/RECoinSettings.h"

// The editor's class-wide settings: its layout, camera, movement and limit constants, the global
// coin settings with their change event, the tile grid, and the styles and line drawing its
// panels and gizmos share.
class RESettings {
public:
    // ---- Layout (GUI pixels)
    static constexpr float HierarchyWidth = 240.0f;
    static constexpr float InspectorWidth = 270.0f;
    static constexpr float InspectorHeight = 700.0f;  // header and body
    static constexpr float HeirarchyTabSize = 20.0f;
    static constexpr float ToolboxWidth = 75.0f;
    static constexpr float WindowHeaderHeight = 32.0f;
    static constexpr float ExplorerWidth = 270.0f;
    static constexpr float ExplorerHeight = 400.0f;
    static constexpr float DialogWidth = 400.0f;
    static constexpr float DialogHeight = 150.0f;
    static constexpr float CoinDialogWidth = 200.0f;

    // ---- Camera
    static constexpr float CameraHeightDamping = 20.0f;
    static constexpr float CameraDistanceDamping = 20.0f;
    static constexpr float CameraRotationDamping = 20.0f;
    static constexpr float CameraDefaultHeight = 30.0f;
    static constexpr float CameraDefaultDistance = 30.0f;
    static constexpr float CameraRotationSpeed = 140.0f;  // degrees per second
    static constexpr float CameraZoomSpeed = 1.0f;

    // ---- Keyboard movement of a selected child, per second (degrees for the turn)
    static constexpr float ObjectMoveSpeedZ = 8.0f;
    static constexpr float ObjectMoveSpeedY = 2.0f;
    static constexpr float ObjectMoveSpeedX = 4.0f;
    static constexpr float ObjectMoveSpeedRot = 50.0f;
    static constexpr float LaneWidth = 1.5f;

    // ---- Limits
    static constexpr int PolyCountWarning = 25000;
    static constexpr int PolyCountError = 30000;
    static constexpr int NumTilesToCheckForLimits = 6;
    static constexpr float GridStepDefault = 1.5f;
    // The tile grid is drawn every Gridstep; a step this small is as fine as it gets, since a
    // step of 0 or below would never reach the tile's end.
    static constexpr float GridStepMinimum = 0.1f;
    static constexpr int MaxDebugLogs = 5000;

    // ---- Class-wide settings; they keep their values across editor scene loads.
    static inline engine::KeyCode CreateAndSelectModifier = engine::KeyCode::LeftShift;
    static inline float Gridstep = GridStepDefault;
    static inline glm::vec4 GridColor{0.5f, 0.5f, 0.5f, 0.5f};
    static inline glm::vec4 LineObstaclePositionColor{1.0f, 1.0f, 0.5f, 1.0f};
    static inline glm::vec4 BoundsColor{0.0f, 1.0f, 0.5f, 1.0f};
    // The global coin settings are the level data's own, since the coin records compute their
    // points from them.
    static inline float& CoinHeightCurve = RECoinSettings::CoinHeightCurve;
    static inline float& CoinLength = RECoinSettings::CoinLength;
    static inline int& CoinNumberPerSpawn = RECoinSettings::CoinNumberPerSpawn;
    static inline engine::Event<>& OnCoinSettingsChanged = RECoinSettings::OnCoinSettingsChanged;

    // Sets the grid step, never below GridStepMinimum.
    static void SetGridstep(float step);

    // The style of the hierarchy's selected row and of the titles: the skin's label in bold.
    static const engine::GuiStyle& LabelSelectedStyle();
    // The explorers' delete buttons: the skin's button with red text.
    static const engine::GuiStyle& ButtonRedStyle();
    // The buttons of the toolbox and the inspectors: small print, so their rows fit the narrow
    // columns.
    static const engine::GuiStyle& CompactButtonStyle();

    // Every gizmo line goes through this: coloured, blended, queued for this frame's cameras.
    class LineDrawing {
    public:
        void Line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) const;
    };
    static const LineDrawing& LineMaterial();

    // ---- Where the panels stand on a screen of the current size. The inspector fills the
    // column left of the hierarchy; a screen too narrow for toolbox, inspector and hierarchy side
    // by side keeps the hierarchy above the inspector instead.
    static bool NarrowLayout();
    static engine::GuiRect ToolboxRect();
    static engine::GuiRect HierarchyRect();
    static engine::GuiRect InspectorHeaderRect();
    static engine::GuiRect InspectorBodyRect();

    // The obstacle templates the editor shows, one per obstacle model of ours; the obstacle
    // object's type-to-template table names the same paths.
    struct ResourceData {
        static constexpr const char* ObstaclePath = "Obstacles/";
        static constexpr const char* NormalObstaclePath = "Obstacles/";
        static constexpr const char* GrindObstaclePath = "Obstacles/";
        static constexpr const char* PimbelObstaclePath = "Obstacles/";

        static constexpr const char* BendyBus = "Obstacles/SceneryBusBendy";
        static constexpr const char* BendyBus2x = "Obstacles/SceneryBusBendyDouble";
        static constexpr const char* BendyBus2xTriple = "Obstacles/SceneryBusBendyTriple";
        static constexpr const char* BendyBus2xQuad = "Obstacles/SceneryBusBendyQuad";
        static constexpr const char* BendyBus2xFive = "Obstacles/SceneryBusBendyFive";
        static constexpr const char* Bollard = "Obstacles/SceneryBollard";
        static constexpr const char* Bus = "Obstacles/SceneryBus";
        static constexpr const char* GrindSection = "Obstacles/GrindSection";
        static constexpr const char* GrindSectionUp = "Obstacles/GrindSectionUp";
        static constexpr const char* GrindSectionDown = "Obstacles/GrindSectionDown";
        static constexpr const char* GrindSectionHigh = "Obstacles/GrindSectionHigh";
        static constexpr const char* GrindSectionRightLeft = "Obstacles/GrindSectionRightToLeft";
        static constexpr const char* GrindSectionLeftRight = "Obstacles/GrindSectionLeftToRight";
        static constexpr const char* GrindSectionRightLeftHigh = "Obstacles/GrindSectionRightToLeftHigh";
        static constexpr const char* GrindSectionLeftRightHigh = "Obstacles/GrindSectionLeftToRightHigh";
        static constexpr const char* MiniBus = "Obstacles/SceneryBusMini";
        static constexpr const char* Pipe = "Obstacles/SceneryPipe";
        static constexpr const char* PipeChock = "Obstacles/SceneryPipeChock";
        static constexpr const char* PipeLong = "Obstacles/SceneryPipeLong";
        static constexpr const char* Ramp = "Obstacles/SceneryRamp";
        static constexpr const char* RoadSignDuck = "Obstacles/SceneryRoadSign";
        static constexpr const char* SafeBus = "Obstacles/ScenerySafeBus";
        static constexpr const char* Springboard = "Obstacles/SpringPlatform";
        static constexpr const char* Taxi = "Obstacles/SceneryTaxi";
        static constexpr const char* TrafficCalmingMiddle = "Obstacles/SceneryTrafficCalmingMid";
        static constexpr const char* TrafficCalmingSide = "Obstacles/SceneryTrafficCalmingSide";
        static constexpr const char* TrafficCalmingSideMirror = "Obstacles/SceneryTrafficCalmingSideMirror";
        static constexpr const char* Fence = "Obstacles/SceneryFence";
        static constexpr const char* Fence_Duck = "Obstacles/SceneryFenceDuck";
        static constexpr const char* Arrow_Duck = "Obstacles/ArrowDuck";
        static constexpr const char* Fence_Jump = "Obstacles/SceneryFenceJump";
        static constexpr const char* Grind_Section_Left_Right_Kerb = "Obstacles/GrindSectionLeftToRightKerb";
        static constexpr const char* Grind_Section_Right_Left_Kerb = "Obstacles/GrindSectionRightToLeftKerb";
        static constexpr const char* Grind_Section_Down_Kerb = "Obstacles/GrindSectionDownKerb";
        static constexpr const char* Grind_Section_High_Kerb = "Obstacles/GrindSectionHighKerb";
        static constexpr const char* Grind_Section_Kerb = "Obstacles/GrindSectionKerb";
        static constexpr const char* Grind_Section_Up_Kerb = "Obstacles/GrindSectionUpKerb";
        static constexpr const char* AmericanFootballer = "Obstacles/SceneryAmericanFootballer";
        static constexpr const char* Banana = "Obstacles/SceneryBanana";
        static constexpr const char* Burger = "Obstacles/SceneryBurger";
        static constexpr const char* CoffeeDead = "Obstacles/SceneryCoffeDead";
        static constexpr const char* CoffeeWaving = "Obstacles/SceneryCoffeeWaving";
        static constexpr const char* FatMan = "Obstacles/SceneryFatMan";
        static constexpr const char* RoadWorks = "Obstacles/SceneryRoadWorks";
        static constexpr const char* TRex = "Obstacles/SceneryTrex";
        // No obstacle kind places these; they show the nearest model we ship.
        static constexpr const char* GrindStart = "Obstacles/GrindSection";
        static constexpr const char* LongBus = "Obstacles/SceneryBusBendyDouble";
        static constexpr const char* MegaRamp = "Obstacles/SceneryRamp2";
        static constexpr const char* TrafficCenter1Line = "Obstacles/SceneryTrafficCalmingMid";
        static constexpr const char* TrafficLeft1Line = "Obstacles/SceneryTrafficCalmingSide";
        static constexpr const char* TrafficLeft2Line = "Obstacles/SceneryTrafficCalmingSide";
        static constexpr const char* TrafficRight1Line = "Obstacles/SceneryTrafficCalmingSideMirror";
        static constexpr const char* TrafficRight2Line = "Obstacles/SceneryTrafficCalmingSideMirror";
    };
};
