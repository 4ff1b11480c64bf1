/*
 * Keeps the scene's current cloud source and places random clouds over cells. Awake registers the
 * instance and loads the templates; the static SpawnCloud then works through that instance.
 */
#include "world/Clouds.h"

#include "engine/random/Random.h"
#include "world/PoolingManager.h"

void Clouds::Awake() {
    m_Instance = this;
    for (auto& cloud : CloudObjects) cloud.Load();
}

void Clouds::OnDestroy() {
    // Only the registered instance clears the reference, so an older one destroyed late doesn't
    // remove its successor.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

ZKManagedSceneObject Clouds::SpawnCloud(const glm::vec3& cellPosition, const glm::quat& rotation, int slot) {
    Clouds* clouds = m_Instance.Get();
    if (!clouds || clouds->CloudObjects.empty()) return {};
    const int pick = engine::Random::Range(0, static_cast<int>(clouds->CloudObjects.size()));
    const engine::GameObject* cloud = clouds->CloudObjects[static_cast<std::size_t>(pick)].Get();
    const float u1 = engine::Random::Range(-2.5f, 2.5f);
    const float u3 = engine::Random::Range(0.0f, 5.0f);
    const float u2 = engine::Random::Range(-2.5f, 2.5f);
    // Slot 5 gives column 2 and row 1, so x 17.5 and z 0 before the random shift; height is 24 to
    // 29.
    const glm::vec3 offset(static_cast<float>(slot % 3) * 17.5f - 17.5f + u1, 24.0f + u3,
                           static_cast<float>(slot / 3) * 17.5f - 17.5f + u2);
    if (!cloud) return {};
    return PoolingManager::Create(cloud, cellPosition + offset, rotation);
}
