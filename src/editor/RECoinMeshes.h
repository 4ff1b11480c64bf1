#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class REBaseInstance;

// The coin models an editor coin set or coin arc shows, one per computed coin position, each
// selecting its owner when clicked. Handles are weak: the tile's model takes them along when it
// goes first.
class RECoinMeshes {
public:
    static constexpr const char* CoinPath = "Coins/Coin";

    // One model per position under `parent`; the triangle count of four coins, or 0 for none.
    int Build(const std::vector<glm::vec3>& positions, engine::Transform* parent,
              const std::shared_ptr<REBaseInstance>& owner);
    // Moves each model still there to its position.
    void Place(const std::vector<glm::vec3>& positions);
    void Clear();
    bool Exists() const { return m_Built; }
    std::size_t Count() const { return m_Meshes.size(); }
    engine::GameObject* At(std::size_t i) const { return m_Meshes[i].Get(); }
    // The mean world position of the models still there; false when there are none.
    bool MeanWorldPosition(glm::vec3& out) const;

private:
    std::vector<engine::Ref<engine::GameObject>> m_Meshes;
    bool m_Built = false;
};
