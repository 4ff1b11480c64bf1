// RETileInstance's children and its record's notifications: children made, removed and
// duplicated, the type changed, and the tile's requests to its segment and the workspace.
#include <algorithm>

#include "editor/RECoinCurveInstance.h"
#include "editor/REChildInstances.h"
#include "editor/REPowerupInstance.h"
#include "editor/RECoinInstance.h"
#include "editor/RECoinSetInstance.h"
#include "editor/REObstacleInstance.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/input/Input.h"
#include "leveldata/RETileData.h"

// Keeps a tile's child objects in step with its data record and passes the user's edits back to
// that record. Edits run one way: a request changes the record, the record's notifications reach
// the On... handlers, and those add or drop the matching child through two shared templates.
// Removals and list moves are queued with Defer, so they run after the call that asked for them,
// while duplicates go to the record at once. m_SelectNextCreatedObject links the two halves: a
// request sets it, and the next child made consumes it.
template <class Child, class Record>
void RETileInstance::AddChild(std::vector<std::shared_ptr<Child>>& list, const std::shared_ptr<Record>& record) {
    auto child = std::make_shared<Child>(this, record);
    list.push_back(child);
    // A tile without a mesh is not in the scene, so its new child is just listed and gets no scene
    // object here.
    if (engine::GameObject* mesh = m_TileMesh.Get()) child->_AddToScene(mesh->transform(), child->LocalPosition());
    if (m_SelectNextCreatedObject) SelectChildObject(child);
    // Cleared after each creation whether or not it was set, so one request brings at most one
    // child into view.
    m_SelectNextCreatedObject = false;
}

// Finds the child by record identity, comparing shared pointers and not contents, so two records
// with equal values stay distinct. A record with no child in the list is ignored.
template <class Child, class Record>
void RETileInstance::DropChild(std::vector<std::shared_ptr<Child>>& list, const std::shared_ptr<Record>& record) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c->Data() == record; });
    if (found == list.end()) return;
    // A copy of the pointer, not a reference into the list: it keeps the child alive while it is
    // detached and after erase gives up the list's own share.
    const std::shared_ptr<Child> child = *found;
    child->_RemoveFromScene();
    child->Unsubscribe();
    child->TileParent = nullptr;
    list.erase(found);
}

void RETileInstance::OnCoinCreated(const std::shared_ptr<RECoinData>& coin) { AddChild(m_EditorCoins, coin); }
void RETileInstance::OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& set) { AddChild(m_EditorCoinSets, set); }
void RETileInstance::OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& curve) {
    AddChild(m_EditorCoinCurves, curve);
}
void RETileInstance::OnObstacleCreated(const std::shared_ptr<REObstacleData>& obs) { AddChild(m_EditorObstacles, obs); }
void RETileInstance::OnPowerupCreated(const std::shared_ptr<REPowerupData>& pow) { AddChild(m_EditorPowerups, pow); }
void RETileInstance::OnCoinRemoved(const std::shared_ptr<RECoinData>& coin) { DropChild(m_EditorCoins, coin); }
void RETileInstance::OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& set) { DropChild(m_EditorCoinSets, set); }
void RETileInstance::OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& curve) {
    DropChild(m_EditorCoinCurves, curve);
}
void RETileInstance::OnObstacleRemoved(const std::shared_ptr<REObstacleData>& obs) {
    // Runs before DropChild, which clears TileParent, so the obstacle is still attached to this
    // tile when ForgetTile is called.
    for (const auto& child : m_EditorObstacles) {
        if (child->Data() == obs) child->ForgetTile();
    }
    DropChild(m_EditorObstacles, obs);
}
void RETileInstance::OnPowerupRemoved(const std::shared_ptr<REPowerupData>& pow) { DropChild(m_EditorPowerups, pow); }

void RETileInstance::OnTileTypeChanged(enCellType) {
    _UpdateGUIWidgets();
    // Only a tile that is built is built again: one outside the workspace stays out of the scene.
    if (m_TileMesh) _AddToScene(m_Parent.Get(), m_Position);
    // CurrentParent is null for a tile that stands in the workspace by itself; inside a segment
    // the positions are laid out again after the rebuild.
    if (CurrentParent) CurrentParent->_RefreshPositions();
}

// Expands the tile's row in any case, so the new child can be seen, but selects the child only
// while the modifier key is held.
void RETileInstance::SelectChildObject(const std::shared_ptr<REBaseInstance>& newObj) {
    _Expanded = true;
    if (engine::Input::GetKey(RESettings::CreateAndSelectModifier)) newObj->_OnClickedInHeirarchy();
}

// ---- Children's requests

template <class Child, class Remove>
void RETileInstance::DeferRemoval(const Child* child, Remove remove) {
    if (!child) return;
    // The shared pointer is captured so the child outlives its removal from the list: the record
    // change can lead to DropChild, and the selection check afterwards still needs a valid
    // pointer. The const_cast is there because shared_from_this on a const object would give a
    // pointer to const.
    const auto keep = std::static_pointer_cast<Child>(const_cast<Child*>(child)->shared_from_this());
    Defer([this, keep, remove] {
        remove(*data, keep->Data());
        if (REMain* main = REMain::Instance()) main->UnselectObjectIfSelected(keep.get());
    });
}

void RETileInstance::RemoveFromTile(const REPowerupInstance* child) {
    DeferRemoval(child, [](RETileData& t, const auto& r) { t.RemovePowerup(r); });
}
void RETileInstance::RemoveFromTile(const REObstacleInstance* child) {
    DeferRemoval(child, [](RETileData& t, const auto& r) { t.RemoveObstacle(r); });
}
void RETileInstance::RemoveFromTile(const RECoinInstance* child) {
    DeferRemoval(child, [](RETileData& t, const auto& r) { t.RemoveCoin(r); });
}
void RETileInstance::RemoveFromTile(const RECoinSetInstance* child) {
    DeferRemoval(child, [](RETileData& t, const auto& r) { t.RemoveCoinSet(r); });
}
void RETileInstance::RemoveFromTile(const RECoinCurveInstance* child) {
    DeferRemoval(child, [](RETileData& t, const auto& r) { t.RemoveCoinCurve(r); });
}

// Sends a child known by its base type to the overload for its real type. Null or an object of
// another kind fails every cast, and nothing happens.
void RETileInstance::RemoveChild(REBaseInstance* obj) {
    if (const auto* p = dynamic_cast<REPowerupInstance*>(obj)) return RemoveFromTile(p);
    if (const auto* o = dynamic_cast<REObstacleInstance*>(obj)) return RemoveFromTile(o);
    if (const auto* c = dynamic_cast<RECoinInstance*>(obj)) return RemoveFromTile(c);
    if (const auto* s = dynamic_cast<RECoinSetInstance*>(obj)) return RemoveFromTile(s);
    if (const auto* a = dynamic_cast<RECoinCurveInstance*>(obj)) return RemoveFromTile(a);
}

// The flag has to be set before the record is asked to duplicate, because the notification that
// makes the child reads and clears it. The other overloads keep the same order.
void RETileInstance::Duplicate(const REPowerupData& record) {
    m_SelectNextCreatedObject = true;
    data->DuplicatePowerup(record);
}
void RETileInstance::Duplicate(const REObstacleData& record) {
    m_SelectNextCreatedObject = true;
    data->DuplicateObstacle(record);
}
void RETileInstance::Duplicate(const RECoinData& record) {
    m_SelectNextCreatedObject = true;
    data->DuplicateCoin(record);
}
void RETileInstance::Duplicate(const RECoinSetData& record) {
    m_SelectNextCreatedObject = true;
    data->DuplicateCoinSet(record);
}
void RETileInstance::Duplicate(const RECoinCurveData& record) {
    m_SelectNextCreatedObject = true;
    data->DuplicateCoinCurve(record);
}

// ---- Requests to the segment and the workspace

void RETileInstance::DeferOnParent(RESegmentInstance* parent, void (RESegmentInstance::*op)(RETileInstance*)) {
    if (!parent) return;
    // The segment is held weakly, so queueing does not prolong its life: if it is gone when the
    // operation runs, nothing is done. The lock then keeps it alive for the length of the call.
    Defer([this, segment = std::weak_ptr<REBaseInstance>(parent->weak_from_this()), op] {
        if (const auto keep = segment.lock()) (static_cast<RESegmentInstance*>(keep.get())->*op)(this);
    });
}

void RETileInstance::MoveUpParentSegmentList(RESegmentInstance* parent) {
    DeferOnParent(parent, &RESegmentInstance::MoveTileUpList);
}

void RETileInstance::MoveDownParentSegmentList(RESegmentInstance* parent) {
    DeferOnParent(parent, &RESegmentInstance::MoveTileDownList);
}

void RETileInstance::RemoveFromParentSegment(RESegmentInstance* parent) {
    if (!parent) return;
    Defer([this, segment = std::weak_ptr<REBaseInstance>(parent->weak_from_this())] {
        // Unsubscribing comes first because it reaches the record through this tile, and leaving
        // the segment's list may release the tile. It also happens when the segment no longer
        // exists.
        data->SubscribedTiles.Remove(this);
        if (const auto keep = segment.lock()) static_cast<RESegmentInstance*>(keep.get())->RemoveTileFromList(this);
    });
}

void RETileInstance::RemoveFromWorkspace() {
    Defer([this] {
        // Same order as for a segment: off the record's subscriber list first, then out of the
        // workspace.
        data->SubscribedTiles.Remove(this);
        if (REMain* main = REMain::Instance()) main->RemoveFromWorkspace(this);
    });
}
