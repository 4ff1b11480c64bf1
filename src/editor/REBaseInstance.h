#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

class GUIPopup;
class RECoinSetData;
class RECoinCurveData;

// Every editable thing the editor shows (a segment, a tile and what stands on a tile) is one of
// these. REMain and the objects themselves go through these operations to draw hierarchy rows and
// inspectors, build and place scene models, draw gizmo lines, follow the selection and the screen
// size, edit the selection from the keyboard and count triangles. Objects are shared: the
// editor's lists hold them, and what acts on one later (a deferred GUI operation, a click on its
// model) holds it weakly, so a removed object is never called.
class REBaseInstance : public std::enable_shared_from_this<REBaseInstance> {
public:
    REBaseInstance() = default;
    REBaseInstance(const REBaseInstance&) = delete;
    REBaseInstance& operator=(const REBaseInstance&) = delete;
    virtual ~REBaseInstance() = default;

    virtual void _DrawGUIInHierarchy(int level);
    virtual void _DrawExpandedGUI(int level);
    // Whether the pointer is over the inspector.
    virtual bool _DrawInspectorWindow();
    virtual void _OnScreenSizeChanged();
    virtual void _DrawInspectorHeader(const std::string& inspectorName);
    virtual std::string _GetHeirarchyName();
    virtual void _UpdateGUIWidgets();
    // Queues the selection of this object for the start of the next frame.
    virtual void _OnClickedInHeirarchy();
    virtual void _OnGainedFocusInHeirarchy();
    virtual void _OnLostFocusInHeirarchy();
    // parent none: the model stands on its own in the scene.
    virtual void _AddToScene(engine::Transform* parent, const glm::vec3& position);
    virtual void _SetPosition(const glm::vec3& position);
    virtual void _RemoveFromScene();
    virtual void _RefreshPositions();
    virtual glm::vec3 _GetWorldPosition();
    // Queues this frame's gizmo lines.
    virtual void _OnPostRender();
    virtual engine::Transform* GetCurrentTransform();
    virtual void RemoveChild(REBaseInstance* obj);
    virtual int _GetPolyCountIncludingChildren();
    virtual void Duplicate(const RECoinSetData& data);
    virtual void Duplicate(const RECoinCurveData& data);
    virtual void _Refresh();
    virtual void _Update(float dt);
    virtual void _SetDirty();

    bool _IsSelectedInHierarchy();

    bool _Expanded = false;
    bool _Selected = false;
    int _PolyCount = 0;
    glm::vec2 _InspectorScrollVector{0.0f};

protected:
    // One hierarchy row: indent, the open/close button when `expandable`, and the name, whose
    // click queues the selection.
    void _DrawHierarchyRow(int level, bool expandable);
    // A button of an inspector, in the compact style.
    static bool InspectorButton(std::string_view text);
    // The inspector's name line and, below it, the triangle count with "Rename", which queues
    // the rename dialog for this tile (isTile) or segment.
    void DrawNameAndRename(const std::string& name, int polys, bool isTile);
    // The inspector's "Type:" row with its chooser; the index chosen.
    static int DrawTypeRow(GUIPopup& chooser, const std::vector<std::string>& items);
    // Queues `act` on the running editor's deferred operations; it runs only while this object
    // still lives, and keeps it alive while it runs.
    void Defer(std::function<void()> act);
};
