#pragma once
// The editor objects of what stands on a tile: power-ups, obstacles, single coins, coin sets and
// coin arcs. These are their first forms: each follows its record, marks the tile unsaved when
// the record changes, has its hierarchy row and an inspector header, and is counted and removed
// by its tile; their models, gizmos, inspector bodies and keyboard editing are not in this editor
// yet (the first one built says so in the log). The obstacle has its own file pair.

#include <functional>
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
    // The keyboard scheme of a child that moves one position: W/S, A/D and R/F move it (each
    // held key writes on its own), [ and ] step it a lane; gives whether Control or Command + D
    // asked for a copy.
    static bool PositionKeys(float dt, const std::function<glm::vec3()>& read,
                             const std::function<void(const glm::vec3&)>& write);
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
