#pragma once
// The editor objects of what stands on a tile: power-ups, obstacles, single coins, coin sets and
// coin arcs. These are their first forms: each follows its record, marks the tile unsaved when
// the record changes, has its hierarchy row and an inspector header, and is counted and removed
// by its tile; their models, gizmos, inspector bodies and keyboard editing are not in this editor
// yet (the first one built says so in the log). The obstacle has its own file pair.

#include <memory>
#include <string>

#include "editor/REBaseInstance.h"
#include "leveldata/RERecordSubscribers.h"

class RETileInstance;

// What a tile's children share: the tile they stand on (cleared when the tile goes) and where
// their record puts them on it.
class REChildInstance : public REBaseInstance {
public:
    explicit REChildInstance(RETileInstance* tile) : TileParent(tile) {}

    RETileInstance* TileParent;

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    glm::vec3 _GetWorldPosition() override;
    void _OnPostRender() override;
    // Where the record puts the child on its tile.
    virtual glm::vec3 LocalPosition() const = 0;

protected:
    virtual const char* InspectorName() const = 0;
    void MarkTileDirty();
};

class REPowerupInstance : public REChildInstance, public REPowerupSubscriber {
public:
    REPowerupInstance(RETileInstance* tile, std::shared_ptr<REPowerupData> data);
    ~REPowerupInstance() override;
    const std::shared_ptr<REPowerupData>& Data() const { return m_Data; }
    // Stops hearing the record; the destructor does so too.
    void Unsubscribe();

    std::string _GetHeirarchyName() override;
    void OnTypeChanged(PowerUpType type) override;
    void OnSpawnChanceChanged(float chance) override;
    void OnUseGlobalSpawnChanged(bool useGlobal) override;
    void OnPositionChanged(const glm::vec3& location) override;

    glm::vec3 LocalPosition() const override;

protected:
    const char* InspectorName() const override { return "Powerup Inspector"; }

private:
    std::shared_ptr<REPowerupData> m_Data;
};

class RECoinInstance : public REChildInstance, public RECoinSubscriber {
public:
    RECoinInstance(RETileInstance* tile, std::shared_ptr<RECoinData> data);
    ~RECoinInstance() override;
    const std::shared_ptr<RECoinData>& Data() const { return m_Data; }
    // Stops hearing the record; the destructor does so too.
    void Unsubscribe();

    std::string _GetHeirarchyName() override { return "Coin"; }
    void OnCoinDataPositionChanged(const glm::vec3& position) override;

    glm::vec3 LocalPosition() const override;

protected:
    const char* InspectorName() const override { return "Coin Inspector"; }

private:
    std::shared_ptr<RECoinData> m_Data;
};

class RECoinSetInstance : public REChildInstance, public RECoinSetSubscriber {
public:
    RECoinSetInstance(RETileInstance* tile, std::shared_ptr<RECoinSetData> data);
    ~RECoinSetInstance() override;
    const std::shared_ptr<RECoinSetData>& Data() const { return m_Data; }
    // Stops hearing the record; the destructor does so too.
    void Unsubscribe();

    std::string _GetHeirarchyName() override { return "Coin Set"; }
    bool HasCoinMeshes() const override { return false; }
    void _RemoveFromScene() override {}
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void OnCoinSetDataPositionChanged(const glm::vec3& position) override;
    void OnCoinSetDataCurveChanged(bool curved) override;
    void OnCoinSetDataLaneOffsetChanged(float offset) override;
    void OnCoinSetDataYOffsetChanged(float offset) override;
    void OnCoinSetDataZOffsetChanged(float offset) override;
    void OnCoinSetDataCoinNumOffsetChanged(int offset) override;

    glm::vec3 LocalPosition() const override;

protected:
    const char* InspectorName() const override { return "Coin Set Inspector"; }

private:
    std::shared_ptr<RECoinSetData> m_Data;
};
