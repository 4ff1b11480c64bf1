/*
 * Clones one coin template into a group of models, then moves or removes them together. Build
 * clears the old group first, makes one clone per position and hands the positions to Place, which
 * matches them to clones by index. A handle goes empty when the scene drops its model, so each
 * walk over the list tests it.
 */
#include "editor/RECoinMeshes.h"

#include "editor/REBaseInstance.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/REUtility.h"

int RECoinMeshes::Build(const std::vector<glm::vec3>& positions, engine::Transform* parent,
                        const std::shared_ptr<REBaseInstance>& owner) {
    Clear();
    // Set before the early returns, so Exists() is true even for an empty list or a template that
    // failed to load.
    m_Built = true;
    if (positions.empty()) return 0;
    std::shared_ptr<engine::GameObject> original;
    try {
        original = engine::Resources::LoadTemplate(CoinPath);
    } catch (const engine::LoadError& e) {
        ZKDebug::LogError(std::string("RECoinMeshes: ") + e.what());
    }
    if (!original) return 0;
    m_Meshes.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        engine::GameObject* coin = engine::Instantiate(original.get());
        REUtility::ApplyMeshCollidersToSceneObject(coin);
        REUtility::ApplyMouseSelectorsToSceneObject(coin, owner);
        if (parent) coin->transform()->SetParent(parent, false);
        m_Meshes.emplace_back(coin);
    }
    Place(positions);
    // Four coins' worth whatever the count, as the tile's budget counts them.
    return 4 * REUtility::CalculateObjectTriangleCount(m_Meshes.front().Get());
}

void RECoinMeshes::Place(const std::vector<glm::vec3>& positions) {
    // Stops at the shorter list: five positions for three models move three. An emptied handle
    // keeps its index, so later coins still match their positions.
    for (std::size_t i = 0; i < positions.size() && i < m_Meshes.size(); ++i) {
        if (engine::GameObject* coin = m_Meshes[i].Get()) coin->transform()->SetLocalPosition(positions[i]);
    }
}

void RECoinMeshes::Clear() {
    for (auto& coin : m_Meshes) {
        if (engine::GameObject* go = coin.Get()) engine::Destroy(go);
    }
    m_Meshes.clear();
    m_Built = false;
}

bool RECoinMeshes::MeanWorldPosition(glm::vec3& out) const {
    glm::vec3 sum(0.0f);
    int count = 0;
    for (const auto& coin : m_Meshes) {
        if (const engine::GameObject* go = coin.Get()) {
            sum += go->transform()->Position();
            ++count;
        }
    }
    // Leaves out untouched and avoids dividing by zero.
    if (count == 0) return false;
    out = sum / static_cast<float>(count);
    return true;
}
