/*
 * Joins two roles in one object: an editor object driven by the hierarchy and inspector, and a
 * subscriber called by the coin arc's record. It shares ownership of the record but only points to
 * its tile. The list of jump names and the inspector rectangle are static, so arcs have them in
 * common, while widgets and models belong to each arc.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "editor/GUIPopup.h"
#include "editor/RECoinMeshes.h"
#include "editor/REChildInstances.h"
#include "editor/REGUIFloatWidget.h"
#include "editor/REGUIVector3Widget.h"
#include "engine/gui/GuiRect.h"

// The editor's object of one coin arc of a tile: a coin model at every point of the record's
// jump arc under the tile's model, its hierarchy row, its inspector and keyboard moves.
class RECoinCurveInstance : public REChildInstance, public RECoinCurveSubscriber {
public:
    // The record must not be null, since the constructor subscribes to it at once.
    RECoinCurveInstance(RETileInstance* tile, std::shared_ptr<RECoinCurveData> data);
    ~RECoinCurveInstance() override;
    const std::shared_ptr<RECoinCurveData>& Data() const { return m_Data; }
    // Stops hearing the record; the destructor does so too.
    void Unsubscribe();
    const RECoinMeshes& CoinMeshes() const { return m_CoinMeshes; }

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    // Part of the subscriber side: it tells the holder of a subscriber whether coin models exist
    // at present.
    bool HasCoinMeshes() const override { return m_CoinMeshes.Exists(); }
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    // Nothing to do: the coins hang under the tile's model and move along with it.
    void _RefreshPositions() override {}
    glm::vec3 _GetWorldPosition() override;
    void _Update(float dt) override;
    // Static, so one call sets the rectangle for all arcs.
    static void UpdateInspectorRect();

    void OnCoinSetDataPositionChanged(const glm::vec3& position) override;
    void OnJumpTypeChanged(CoinCurveGenerator::JumpType jumpType) override;
    void OnFromCenterChanged(bool fromCenter) override;

    glm::vec3 LocalPosition() const override;

protected:
    // The inspector drawn by this class spells out the same title itself, so a new wording has to
    // go in both places.
    const char* InspectorName() const override { return "Coin Set Inspector"; }

private:
    void Changed();

    // Held until destruction, because Unsubscribe still needs the record then.
    std::shared_ptr<RECoinCurveData> m_Data;
    RECoinMeshes m_CoinMeshes;
    REGUIFloatWidget m_CurrentSpeed{"Current Speed", 0.0f};
    REGUIFloatWidget m_MinCoin{"Min Coins", 0.0f};
    REGUIFloatWidget m_MaxCoin{"Max Coins", 0.0f};
    REGUIVector3Widget m_PositionWidget;
    GUIPopup m_JumpTypeDropdown;
    static inline std::vector<std::string> m_JumpTypeDropdownContent;
    static inline engine::GuiRect m_InspectorWindowRect;
    // False until the first arc has worked out the shared rectangle.
    static inline bool s_InspectorRectSet = false;
};
