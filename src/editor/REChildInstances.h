#pragma once
// What the editor objects standing on a tile share: power-ups, obstacles, single coins, coin
// sets and coin arcs, each in its own file pair.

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
    // A position as the hierarchy names it: "(0.0, 0.5, 12.0)", whatever the locale.
    static std::string HierarchyVector(const glm::vec3& v);
};
