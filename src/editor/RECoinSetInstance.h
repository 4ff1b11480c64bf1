#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "editor/RECoinMeshes.h"
#include "editor/REChildInstances.h"
#include "editor/REGUIFloatWidget.h"
#include "editor/REGUIVector3Widget.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiRect.h"

class REObstacleInstance;

// The editor's object of one coin set: a row of coin models from its start to its end offset,
// straight or curved, under its tile's model or its obstacle's model; its hierarchy row,
// inspector and keyboard moves.
class RECoinSetInstance : public REChildInstance, public RECoinSetSubscriber {
public:
    // A set of the tile's own; `obstacle` set: a set the obstacle carries.
    RECoinSetInstance(RETileInstance* tile, std::shared_ptr<RECoinSetData> data, REObstacleInstance* obstacle = nullptr);
    ~RECoinSetInstance() override;
    const std::shared_ptr<RECoinSetData>& Data() const { return m_Data; }
    // Stops hearing the record; the destructor does so too.
    void Unsubscribe();
    const RECoinMeshes& CoinMeshes() const { return m_CoinMeshes; }
    // The owner: the obstacle carrying the set, else its tile; none once the owner went.
    REBaseInstance* Parent() const;
    // The obstacle calls this when it goes.
    void ForgetObstacle() { m_Obstacle = nullptr; }

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    bool HasCoinMeshes() const override { return m_CoinMeshes.Exists(); }
    // parent none: where the models hung before (a rebuild of the record).
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override {}
    glm::vec3 _GetWorldPosition() override;
    void _OnPostRender() override;
    void _Update(float dt) override;
    static void UpdateInspectorRect();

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
    void Changed();

    std::shared_ptr<RECoinSetData> m_Data;
    REObstacleInstance* m_Obstacle;
    RECoinMeshes m_CoinMeshes;
    engine::Ref<engine::Transform> m_ParentTransform;
    REGUIFloatWidget m_XOffsetArea{"X Offset", 0.0f};
    REGUIFloatWidget m_YOffsetArea{"Y Offset", 0.0f};
    REGUIFloatWidget m_ZOffsetArea{"Z Offset", 0.0f};
    REGUIFloatWidget m_CoinNumOffset{"Coin Num Offset", 0.0f};
    REGUIVector3Widget m_PositionWidget;
    static inline engine::GuiRect m_InspectorWindowRect;
    static inline bool s_InspectorRectSet = false;
};
