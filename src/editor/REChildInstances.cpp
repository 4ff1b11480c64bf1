/*
 * Holds what the objects standing on a tile have in common: a plain row and inspector, a world
 * position worked out through the tile, and the keyboard moves. The tile is reached through the
 * raw TileParent pointer, which can be null, so it is tested before use. PositionKeys knows no
 * record; its caller passes functions that read and write the position.
 */
#include "editor/REChildInstances.h"

#include <charconv>

#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/RECoinCurveData.h"
#include "leveldata/RECoinData.h"
#include "leveldata/RECoinSetData.h"
#include "leveldata/REObstacleData.h"
#include "leveldata/REPowerupData.h"
#include "leveldata/REUtility.h"

using engine::Gui;

// ---- What every child does

void REChildInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, false); }

// A plain inspector that shows just the object's name, for children that do not override it. The
// result covers the body rectangle; the pointer over the header does not count.
bool REChildInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader(InspectorName());
    const engine::GuiRect body = RESettings::InspectorBodyRect();
    Gui::BeginArea(body, &Gui::Skin().box);
    REUtility::Label(_GetHeirarchyName());
    Gui::EndArea();
    return body.Contains(Gui::PointerPosition());
}

void REChildInstance::_AddToScene(engine::Transform*, const glm::vec3&) {
    // One flag serves every object that uses this default, so the message is logged once per run
    // and not once per child.
    static bool told = false;
    if (told) return;
    told = true;
    ZKDebug::Log("The editor does not show the models of obstacles, power-ups and coins yet.");
}

glm::vec3 REChildInstance::_GetWorldPosition() {
    // The tile's transform is used only while the tile has a model. Without one the position on
    // the tile is returned unchanged, as if the tile stood at the origin.
    engine::Transform* tile = TileParent && TileParent->TileMesh() ? TileParent->GetCurrentTransform() : nullptr;
    return tile ? tile->TransformPoint(LocalPosition()) : LocalPosition();
}

// Passes the call to the tile, so the tile's gizmo lines are also drawn on behalf of its child.
void REChildInstance::_OnPostRender() {
    if (TileParent) TileParent->_OnPostRender();
}

bool REChildInstance::PositionKeys(float dt, const std::function<glm::vec3()>& read,
                                   const std::function<void(const glm::vec3&)>& write) {
    using engine::Input;
    using engine::KeyCode;
    const bool command = REUtility::CommandControlHeld();
    // Reads the position afresh for each key, so W and A held together add up in one frame instead
    // of the second overwriting the first.
    const auto move = [&](const glm::vec3& d) { write(read() + d); };
    if (Input::GetKey(KeyCode::W)) move({0.0f, 0.0f, RESettings::ObjectMoveSpeedZ * dt});
    if (Input::GetKey(KeyCode::S)) move({0.0f, 0.0f, -RESettings::ObjectMoveSpeedZ * dt});
    if (Input::GetKey(KeyCode::A)) move({-RESettings::ObjectMoveSpeedX * dt, 0.0f, 0.0f});
    // D is also the copy key, so it does not move the object while Control or Command is held.
    if (Input::GetKey(KeyCode::D) && !command) move({RESettings::ObjectMoveSpeedX * dt, 0.0f, 0.0f});
    if (Input::GetKey(KeyCode::R)) move({0.0f, RESettings::ObjectMoveSpeedY * dt, 0.0f});
    if (Input::GetKey(KeyCode::F)) move({0.0f, -RESettings::ObjectMoveSpeedY * dt, 0.0f});
    // Reacts to the press and not to the held key, so one press asks for one copy.
    const bool duplicate = command && Input::GetKeyDown(KeyCode::D);
    // A lane step goes to the lane on that side of the middle, else to the middle.
    const auto step = [&](float lane) {
        const glm::vec3 p = read();
        // With [ the lane is -LaneWidth: an object at x = 0 goes to -LaneWidth, one at +LaneWidth
        // goes to 0, and one already at -LaneWidth stays. The ] key mirrors this. Height and z are
        // kept.
        const bool beyond = lane < 0.0f ? p.x <= 0.0f : p.x >= 0.0f;
        write({beyond ? lane : 0.0f, p.y, p.z});
    };
    if (Input::GetKeyDown(KeyCode::LeftBracket)) step(-RESettings::LaneWidth);
    if (Input::GetKeyDown(KeyCode::RightBracket)) step(RESettings::LaneWidth);
    return duplicate;
}

void REChildInstance::MarkTileDirty() {
    if (TileParent) TileParent->_SetDirty();
}

std::string REChildInstance::HierarchyVector(const glm::vec3& v) {
    std::string out = "(";
    for (int i = 0; i < 3; ++i) {
        char buf[32];
        // to_chars writes no terminating zero, so res.ptr marks the end of the text. One decimal
        // is kept: 12.34 becomes "12.3".
        const auto res = std::to_chars(buf, buf + sizeof buf, v[i], std::chars_format::fixed, 1);
        out.append(buf, res.ptr);
        out += i < 2 ? ", " : ")";
    }
    return out;
}
