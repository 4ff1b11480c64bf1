/*
 * Turns the callbacks of level records into text that a test can compare line by line. A watcher
 * adds itself to its record's subscriber list on construction and takes itself off on destruction,
 * holding the record and the journal by reference, so both must outlive it. Several watchers may
 * write to one journal, which then shows the order of calls across records. Values go through the
 * Text overloads, and the watchers of coin sets and coin arcs also share a small base that tracks
 * whether their meshes are up.
 */
#pragma once
// Stand-ins for the editor's scene objects: each subscribes to its record for as long as it
// lives and writes down every call it gets, as "Name(value)" lines in one shared journal.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "leveldata/LevelText.h"
#include "leveldata/RETileData.h"

namespace recordtest {

using Journal = std::vector<std::string>;

// Uses the level files' own formatter, as the float overload does, so journal values look like
// those in the written records.
inline std::string Text(const glm::vec3& v) { return LevelText::Vector(v); }
inline std::string Text(float v) { return LevelText::General(v); }
// Lower case here, unlike the "True" and "False" of the record text, so expected journal lines
// cannot be copied from there.
inline std::string Text(bool v) { return v ? "true" : "false"; }
inline std::string Text(int v) { return std::to_string(v); }
// Meant for enums, which are written as their number: enCellType::Hill_Down gives "2". It also
// catches other types without an exact overload, so a double lands here and is cut to an integer,
// with 0.5 giving "0". Pass floats as floats.
template <class E>
std::string Text(E v) {
    return std::to_string(static_cast<int>(v));
}

// Records only the name when a child is created or removed and does not keep the pointer, so
// watching never prolongs a child's life. Only a type change carries its value.
class TileWatcher : public RETileSubscriber {
public:
    TileWatcher(RETileData& record, Journal& journal) : record_(record), journal_(journal) {
        // The list is given this object's address, so a watcher has to stay where it was built. A
        // copy would not be subscribed, yet its destructor would still ask to be removed.
        record_.SubscribedTiles.Add(this);
    }
    // Makes it possible to destroy a watcher at any moment, even while the record is calling its
    // subscribers, provided the record itself is still alive.
    ~TileWatcher() { record_.SubscribedTiles.Remove(this); }
    void OnTileTypeChanged(enCellType type) override { Note("OnTileTypeChanged(" + Text(type) + ")"); }
    void OnCoinCreated(const std::shared_ptr<RECoinData>&) override { Note("OnCoinCreated"); }
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>&) override { Note("OnCoinSetCreated"); }
    void OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>&) override { Note("OnCoinCurveCreated"); }
    void OnObstacleCreated(const std::shared_ptr<REObstacleData>&) override { Note("OnObstacleCreated"); }
    void OnPowerupCreated(const std::shared_ptr<REPowerupData>&) override { Note("OnPowerupCreated"); }
    void OnCoinRemoved(const std::shared_ptr<RECoinData>&) override { Note("OnCoinRemoved"); }
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>&) override { Note("OnCoinSetRemoved"); }
    void OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>&) override { Note("OnCoinCurveRemoved"); }
    void OnObstacleRemoved(const std::shared_ptr<REObstacleData>&) override { Note("OnObstacleRemoved"); }
    void OnPowerupRemoved(const std::shared_ptr<REPowerupData>&) override { Note("OnPowerupRemoved"); }
    std::string tag;  // put before each line when set, to tell watchers apart

private:
    // With tag "1" the line becomes "1:OnPowerupCreated"; without a tag it stays bare. The tag is
    // read on each call, so it can be set after construction.
    void Note(const std::string& line) { journal_.push_back(tag.empty() ? line : tag + ":" + line); }
    RETileData& record_;
    Journal& journal_;
};

// Writes one line per changed property with its new value; enum values appear as numbers. It has
// no tag, so two of these on one journal cannot be told apart.
class ObstacleWatcher : public REObstacleSubscriber {
public:
    ObstacleWatcher(REObstacleData& record, Journal& journal) : record_(record), journal_(journal) {
        record_.SubscribedObstacles.Add(this);
    }
    ~ObstacleWatcher() { record_.SubscribedObstacles.Remove(this); }
    void OnTypeChanged(KXObstacleType v) override { Note("OnTypeChanged(" + Text(v) + ")"); }
    void OnScaleChanged(float v) override { Note("OnScaleChanged(" + Text(v) + ")"); }
    void OnSpeedChanged(float v) override { Note("OnSpeedChanged(" + Text(v) + ")"); }
    void OnRotationSpeedChanged(float v) override { Note("OnRotationSpeedChanged(" + Text(v) + ")"); }
    void OnActivationDistanceChanged(float v) override { Note("OnActivationDistanceChanged(" + Text(v) + ")"); }
    void OnRotationActivationDistanceChanged(float v) override {
        Note("OnRotationActivationDistanceChanged(" + Text(v) + ")");
    }
    // Both ends come in one call and go on one line, separated by a semicolon, so moving either
    // end shows up as the full pair.
    void OnPositionsChanged(const glm::vec3& a, const glm::vec3& b) override {
        Note("OnPositionsChanged(" + Text(a) + ";" + Text(b) + ")");
    }
    void OnRotationsChanged(const glm::vec3& a, const glm::vec3& b) override {
        Note("OnRotationsChanged(" + Text(a) + ";" + Text(b) + ")");
    }
    void OnAnimationOverrideChanged(KXObstacleDefinition::AnimationType v) override {
        Note("OnAnimationOverrideChanged(" + Text(v) + ")");
    }
    void OnHitSoundChanged(KXObstacleDefinition::HitSound v) override { Note("OnHitSoundChanged(" + Text(v) + ")"); }
    void OnIdleSoundChanged(KXObstacleDefinition::IdleSound v) override { Note("OnIdleSoundChanged(" + Text(v) + ")"); }
    // Coin sets that belong to an obstacle are reported here under the same names a tile uses for
    // its own.
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>&) override { Note("OnCoinSetCreated"); }
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>&) override { Note("OnCoinSetRemoved"); }

private:
    void Note(const std::string& line) { journal_.push_back(line); }
    REObstacleData& record_;
    Journal& journal_;
};

// What both coin-set and coin-arc watchers do with their coin meshes.
class CoinMeshes {
public:
    explicit CoinMeshes(Journal& journal) : journal_(journal) {}
    // Starts false and follows the last call, true after Up and false after Down. It is public, so
    // a test can also set it directly to pretend that meshes are already in the scene.
    bool shown = false;

protected:
    void Note(const std::string& line) { journal_.push_back(line); }
    // Writes its line even when nothing is shown, so a needless removal is visible in the journal.
    void Down() {
        Note("_RemoveFromScene");
        shown = false;
    }
    // The parent is only tested for null and never dereferenced, so a test can pass any pointer.
    // The line then says "parent" or "none" ahead of the position.
    void Up(engine::Transform* parent, const glm::vec3& position) {
        Note(std::string("_AddToScene(") + (parent ? "parent" : "none") + ";" + Text(position) + ")");
        shown = true;
    }
    Journal& journal_;
};

// Stands in for a scene object that builds coins from a set. The mesh calls and the property calls
// land in one journal, so a test can see whether meshes were rebuilt before or after a change was
// announced.
class CoinSetWatcher : public RECoinSetSubscriber, public CoinMeshes {
public:
    CoinSetWatcher(RECoinSetData& record, Journal& journal) : CoinMeshes(journal), record_(record) {
        record_.SubscribedEditorCoinSets.Add(this);
    }
    ~CoinSetWatcher() { record_.SubscribedEditorCoinSets.Remove(this); }
    // Answers from the flag alone, so the reply changes as soon as an add or a removal has been
    // recorded.
    bool HasCoinMeshes() const override { return shown; }
    void _RemoveFromScene() override { Down(); }
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override { Up(parent, position); }
    void OnCoinSetDataPositionChanged(const glm::vec3& v) override {
        Note("OnCoinSetDataPositionChanged(" + Text(v) + ")");
    }
    // A curve change is passed as a flag, whereas the offsets below pass their new amount; the
    // coin number offset is a whole number and takes the int overload.
    void OnCoinSetDataCurveChanged(bool v) override { Note("OnCoinSetDataCurveChanged(" + Text(v) + ")"); }
    void OnCoinSetDataLaneOffsetChanged(float v) override { Note("OnCoinSetDataLaneOffsetChanged(" + Text(v) + ")"); }
    void OnCoinSetDataYOffsetChanged(float v) override { Note("OnCoinSetDataYOffsetChanged(" + Text(v) + ")"); }
    void OnCoinSetDataZOffsetChanged(float v) override { Note("OnCoinSetDataZOffsetChanged(" + Text(v) + ")"); }
    void OnCoinSetDataCoinNumOffsetChanged(int v) override {
        Note("OnCoinSetDataCoinNumOffsetChanged(" + Text(v) + ")");
    }

private:
    RECoinSetData& record_;
};

// The arc has its own subscriber interface but shares names with the coin set: its list is also
// SubscribedEditorCoinSets and its position call writes the same text. With both kinds on one
// journal, those lines look alike.
class CoinCurveWatcher : public RECoinCurveSubscriber, public CoinMeshes {
public:
    CoinCurveWatcher(RECoinCurveData& record, Journal& journal) : CoinMeshes(journal), record_(record) {
        record_.SubscribedEditorCoinSets.Add(this);
    }
    ~CoinCurveWatcher() { record_.SubscribedEditorCoinSets.Remove(this); }
    bool HasCoinMeshes() const override { return shown; }
    void _RemoveFromScene() override { Down(); }
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override { Up(parent, position); }
    void OnCoinSetDataPositionChanged(const glm::vec3& v) override {
        Note("OnCoinSetDataPositionChanged(" + Text(v) + ")");
    }
    void OnJumpTypeChanged(CoinCurveGenerator::JumpType v) override { Note("OnJumpTypeChanged(" + Text(v) + ")"); }
    void OnFromCenterChanged(bool v) override { Note("OnFromCenterChanged(" + Text(v) + ")"); }

private:
    RECoinCurveData& record_;
};

// A single coin reports only its position, so this one writes to the journal directly without a
// helper.
class CoinWatcher : public RECoinSubscriber {
public:
    CoinWatcher(RECoinData& record, Journal& journal) : record_(record), journal_(journal) {
        record_.SubscribedEditorCoins.Add(this);
    }
    ~CoinWatcher() { record_.SubscribedEditorCoins.Remove(this); }
    void OnCoinDataPositionChanged(const glm::vec3& v) override {
        journal_.push_back("OnCoinDataPositionChanged(" + Text(v) + ")");
    }

private:
    RECoinData& record_;
    Journal& journal_;
};

// Its type line reads "OnTypeChanged(...)" just as the obstacle watcher's does, so give the two
// separate journals when a test must tell them apart.
class PowerupWatcher : public REPowerupSubscriber {
public:
    PowerupWatcher(REPowerupData& record, Journal& journal) : record_(record), journal_(journal) {
        record_.SubscribedPowerups.Add(this);
    }
    ~PowerupWatcher() { record_.SubscribedPowerups.Remove(this); }
    void OnTypeChanged(PowerUpType v) override { journal_.push_back("OnTypeChanged(" + Text(v) + ")"); }
    void OnSpawnChanceChanged(float v) override { journal_.push_back("OnSpawnChanceChanged(" + Text(v) + ")"); }
    void OnUseGlobalSpawnChanged(bool v) override { journal_.push_back("OnUseGlobalSpawnChanged(" + Text(v) + ")"); }
    void OnPositionChanged(const glm::vec3& v) override { journal_.push_back("OnPositionChanged(" + Text(v) + ")"); }

private:
    REPowerupData& record_;
    Journal& journal_;
};

}  // namespace recordtest
