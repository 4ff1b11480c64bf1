#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/ResourcePaths.h"
#include "world/TemplateAsset.h"
#include "world/ZKManagedSceneObject.h"

// The clouds above the track: each new cell asks for clouds over some of its six grid places.
class Clouds : public engine::Behaviour {
public:
    static inline engine::Ref<Clouds> m_Instance;

    // A pooled cloud of a random template over grid place `slot` (0 to 5: three across, two
    // along) of the cell at cellPosition; an empty handle without clouds in the scene.
    static ZKManagedSceneObject SpawnCloud(const glm::vec3& cellPosition, const glm::quat& rotation, int slot);

    void Awake() override;
    void OnDestroy() override;

    std::vector<TemplateAsset> CloudObjects{TemplateAsset(ResourcePaths::Clouds[0]),
                                            TemplateAsset(ResourcePaths::Clouds[1]),
                                            TemplateAsset(ResourcePaths::Clouds[2])};
};
