/*
 * Keeps a tile's child lists, its subscribers and its unsaved flag in step, and turns the record
 * into JSON text and back. Creating, duplicating and removing a child go through the Append and
 * Take templates, which change the list first and send the event afterwards. Copy is built from
 * the same public calls, so the subscribers of the target see it as ordinary removals and
 * creations. Reading fills the lists directly, without events, because a record still being built
 * has no subscribers, and clears the unsaved flag last.
 */
#include "leveldata/RETileData.h"

#include <algorithm>

#include "leveldata/JSONNode.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/REFields.h"
#include "leveldata/REUtility.h"

using P = REUtility::JSONParsing;

namespace {

// Pointer to the subscriber method that takes a child of type T. It lets one Append and one Take
// serve all five kinds of child.
template <class T>
using Told = void (RETileSubscriber::*)(const std::shared_ptr<T>&);

// The child is in the list before the sending, so a subscriber that looks through the tile during
// the call finds it. The parameter is this function's own pointer, so it stays good even if a
// subscriber changes the list meanwhile.
template <class T>
std::shared_ptr<T> Append(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> child,
                          const RESubscriberList<RETileSubscriber>& subscribers, Told<T> created) {
    list.push_back(child);
    subscribers.Send([&](RETileSubscriber& s) { (s.*created)(child); });
    return child;
}

// Looks the child up by pointer, not by content: an equal copy is no match, and a pointer the list
// does not hold ends the call without an event.
template <class T>
void Take(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& child,
          const RESubscriberList<RETileSubscriber>& subscribers, Told<T> removed) {
    const auto it = std::find(list.begin(), list.end(), child);
    if (it == list.end()) return;
    // Erased before the sending, so subscribers see the list without the child. The Remove methods
    // take their pointer by value, which keeps the child alive for the subscribers and means it
    // cannot be a reference to the very element erased here.
    list.erase(it);
    subscribers.Send([&](RETileSubscriber& s) { (s.*removed)(child); });
}

// Commas go between the elements only: three children give a,b,c and an empty list gives an empty
// text. The elements are dereferenced, so a list must hold no null pointer.
template <class T>
std::string Objects(const std::vector<std::shared_ptr<T>>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 0) out += ',';
        out += list[i]->ConstructJSONString();
    }
    return out;
}

// Appends "key":[elements], with a comma always at the end, so another member has to follow. Empty
// elements still give a valid empty array, as in "Obstacles":[], and the key is written unescaped,
// so it must be plain text.
void AppendList(std::string& out, const char* key, const std::string& elements) {
    out += '"';
    out += key;
    out += "\":[";
    out += elements;
    out += "],";
}

// Each child gets a place made of the kind in `what` and its index, so an error can name the exact
// element. An exception from `read` passes straight through to the caller.
template <class T, class Read>
void ReadAll(const REFields& tile, const char* key, const char* what, std::vector<std::shared_ptr<T>>& into,
             Read read) {
    const std::vector<JSONNode>& nodes = tile.List(key);
    for (std::size_t i = 0; i < nodes.size(); ++i) into.push_back(read(nodes[i], tile.Place().Within(what, i)));
}

}  // namespace

// The new type is stored before the sending, so Type() already agrees with what subscribers are
// told. Setting the type the tile already has sends nothing and leaves the flag alone.
void RETileData::SetType(enCellType type) {
    if (!REUtility::Change(m_Type, type)) return;
    SendTileTypeChanged();
    m_IsDirty = true;
}

// Sends the current type without comparing or marking anything, so it also works for telling
// subscribers again.
void RETileData::SendTileTypeChanged() {
    SubscribedTiles.Send([&](RETileSubscriber& s) { s.OnTileTypeChanged(m_Type); });
}

// The flag is set before the event here and in the other child methods, so a subscriber that asks
// IsDirty() during the call gets true.
std::shared_ptr<RECoinData> RETileData::CreateNewCoin() {
    m_IsDirty = true;
    return Append(CoinData, std::make_shared<RECoinData>(), SubscribedTiles, &RETileSubscriber::OnCoinCreated);
}
std::shared_ptr<RECoinData> RETileData::DuplicateCoin(const RECoinData& src) {
    m_IsDirty = true;
    return Append(CoinData, RECoinData::CopyOf(src), SubscribedTiles, &RETileSubscriber::OnCoinCreated);
}
void RETileData::RemoveCoin(std::shared_ptr<RECoinData> coin) {
    m_IsDirty = true;
    Take(CoinData, coin, SubscribedTiles, &RETileSubscriber::OnCoinRemoved);
}

std::shared_ptr<RECoinSetData> RETileData::CreateNewCoinSet() {
    m_IsDirty = true;
    return Append(CoinSetData, std::make_shared<RECoinSetData>(), SubscribedTiles, &RETileSubscriber::OnCoinSetCreated);
}
std::shared_ptr<RECoinSetData> RETileData::DuplicateCoinSet(const RECoinSetData& src) {
    m_IsDirty = true;
    return Append(CoinSetData, RECoinSetData::CopyOf(src), SubscribedTiles, &RETileSubscriber::OnCoinSetCreated);
}
void RETileData::RemoveCoinSet(std::shared_ptr<RECoinSetData> set) {
    m_IsDirty = true;
    Take(CoinSetData, set, SubscribedTiles, &RETileSubscriber::OnCoinSetRemoved);
}

std::shared_ptr<RECoinCurveData> RETileData::CreateNewCoinCurve() {
    m_IsDirty = true;
    return Append(CoinCurveData, std::make_shared<RECoinCurveData>(), SubscribedTiles,
                  &RETileSubscriber::OnCoinCurveCreated);
}
std::shared_ptr<RECoinCurveData> RETileData::DuplicateCoinCurve(const RECoinCurveData& src) {
    m_IsDirty = true;
    return Append(CoinCurveData, RECoinCurveData::CopyOf(src), SubscribedTiles, &RETileSubscriber::OnCoinCurveCreated);
}
void RETileData::RemoveCoinCurve(std::shared_ptr<RECoinCurveData> curve) {
    m_IsDirty = true;
    Take(CoinCurveData, curve, SubscribedTiles, &RETileSubscriber::OnCoinCurveRemoved);
}

std::shared_ptr<REObstacleData> RETileData::CreateNewObstacle() {
    m_IsDirty = true;
    return Append(Obstacles, std::make_shared<REObstacleData>(), SubscribedTiles, &RETileSubscriber::OnObstacleCreated);
}
std::shared_ptr<REObstacleData> RETileData::DuplicateObstacle(const REObstacleData& src) {
    m_IsDirty = true;
    return Append(Obstacles, REObstacleData::CopyOf(src), SubscribedTiles, &RETileSubscriber::OnObstacleCreated);
}
void RETileData::RemoveObstacle(std::shared_ptr<REObstacleData> obs) {
    m_IsDirty = true;
    Take(Obstacles, obs, SubscribedTiles, &RETileSubscriber::OnObstacleRemoved);
}

std::shared_ptr<REPowerupData> RETileData::CreateNewPowerup() {
    m_IsDirty = true;
    return Append(Powerups, std::make_shared<REPowerupData>(), SubscribedTiles, &RETileSubscriber::OnPowerupCreated);
}
std::shared_ptr<REPowerupData> RETileData::DuplicatePowerup(const REPowerupData& src) {
    m_IsDirty = true;
    return Append(Powerups, REPowerupData::CopyOf(src), SubscribedTiles, &RETileSubscriber::OnPowerupCreated);
}
void RETileData::RemovePowerup(std::shared_ptr<REPowerupData> pow) {
    m_IsDirty = true;
    Take(Powerups, pow, SubscribedTiles, &RETileSubscriber::OnPowerupRemoved);
}

void RETileData::Copy(const RETileData& source, RETileData& dest) {
    // Without this check a tile copied onto itself would lose its children: the removals would
    // empty the very list the duplicates are to be made from.
    if (&source == &dest) return;
    dest.SetType(source.Type());
    // No event exists for the camera effect, so a change only marks the tile unsaved.
    if (REUtility::Change(dest.CameraEffect, source.CameraEffect)) dest.m_IsDirty = true;
    // Children are copied, not shared, so a later edit of one tile never changes the other
    // behind its subscribers' backs.
    auto replace = [&](auto& destList, const auto& sourceList, auto remove, auto duplicate) {
        // Runs over a copy of the list because each removal erases from destList, which would
        // invalidate the iterators of a loop over it.
        for (auto old = destList; const auto& child : old) (dest.*remove)(child);
        for (const auto& child : sourceList) (dest.*duplicate)(*child);
    };
    replace(dest.Powerups, source.Powerups, &RETileData::RemovePowerup, &RETileData::DuplicatePowerup);
    replace(dest.Obstacles, source.Obstacles, &RETileData::RemoveObstacle, &RETileData::DuplicateObstacle);
    replace(dest.CoinData, source.CoinData, &RETileData::RemoveCoin, &RETileData::DuplicateCoin);
    replace(dest.CoinSetData, source.CoinSetData, &RETileData::RemoveCoinSet, &RETileData::DuplicateCoinSet);
    replace(dest.CoinCurveData, source.CoinCurveData, &RETileData::RemoveCoinCurve, &RETileData::DuplicateCoinCurve);
}

// The separators come from two sources: the first two members get theirs here, the arrays bring
// their own trailing comma, and CameraEffect comes last because it adds none before the closing
// brace.
std::string RETileData::ConstructJSONString() const {
    std::string out = "{";
    P::AppendKeyValueJSONPair("Name", Name, out);
    out += ',';
    P::AppendKeyValueJSONPair("Type", LevelEnumName(m_Type), out);
    out += ',';
    AppendList(out, "Powerups", Objects(Powerups));
    AppendList(out, "Obstacles", Objects(Obstacles));
    // Both this member and the next are derived from CoinSetData. Reading a tile takes only the
    // "CoinSetData" member, so the locations are output only.
    AppendList(out, "CoinLocations", RECoinSetData::CoinLocationsOf(CoinSetData));
    AppendList(out, "CoinSetData", RECoinSetData::EditorObjectsOf(CoinSetData));
    AppendList(out, "CoinCurveData", Objects(CoinCurveData));
    P::AppendKeyValueJSONPair("CameraEffect", CameraEffect, out);
    out += '}';
    return out;
}

// Takes the name first so that errors can say which tile they concern, for example tile "Bridge".
std::shared_ptr<RETileData> RETileData::CreateFromJSONNode(const JSONNode& tileNode) {
    const std::string& name = tileNode["Name"].Value();
    return CreateFromJSONNode(tileNode, LevelRecordPlace{"tile object", "tile \"" + name + "\""});
}

std::shared_ptr<RETileData> RETileData::CreateFromJSONNode(const JSONNode& tileNode, const LevelRecordPlace& place) {
    const REFields f(tileNode, place);
    auto tile = std::make_shared<RETileData>();
    tile->Name = f.Text("Name");
    // Assigned directly rather than through SetType, which would send an event and mark the tile
    // unsaved.
    tile->m_Type = f.Enum<enCellType>("Type", enCellType::StartTile);
    tile->CameraEffect = f.Text("CameraEffect");
    ReadAll(f, "Powerups", "power-up", tile->Powerups, REPowerupData::FromJSONNode);
    ReadAll(f, "Obstacles", "obstacle", tile->Obstacles, REObstacleData::FromJSONNode);
    ReadAll(f, "CoinSetData", "coin set", tile->CoinSetData, RECoinSetData::FromJSONNode);
    ReadAll(f, "CoinCurveData", "coin arc", tile->CoinCurveData, RECoinCurveData::FromJSONNode);
    // A new record starts out unsaved; this one matches the file it came from, so the flag is
    // cleared once everything is read.
    tile->m_IsDirty = false;
    return tile;
}
