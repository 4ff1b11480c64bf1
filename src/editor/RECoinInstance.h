#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "editor/REChildInstances.h"
#include "editor/REGUIVector3Widget.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiRect.h"

namespace engine {
class GameObject;
}

// The editor's object of one single coin of a tile. Single coins are not written to the level
// files, so its moves leave the tile's unsaved flag as it was.
class RECoinInstance : public REChildInstance, public RECoinSubscriber {
public:
    RECoinInstance(RETileInstance* tile, std::shared_ptr<RECoinData> data);
    ~RECoinInstance() override;
    const std::shared_ptr<RECoinData>& Data() const { return m_Data; }
    // Stops hearing the record; the destructor does so too.
    void Unsubscribe();
    engine::GameObject* CoinMesh() const { return m_CoinMesh.Get(); }

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override {}
    glm::vec3 _GetWorldPosition() override;
    void _Update(float dt) override;

    void OnCoinDataPositionChanged(const glm::vec3& position) override;

    glm::vec3 LocalPosition() const override;

protected:
    const char* InspectorName() const override { return "Coin Inspector"; }

private:
    std::shared_ptr<RECoinData> m_Data;
    REGUIVector3Widget m_PositionWidget;
    engine::Ref<engine::GameObject> m_CoinMesh;
    engine::GuiRect m_InspectorWindowRect;
};
