#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class stCell;

// The dumper truck's manager. Nothing places a truck yet, so its class-wide steps find none.
class KXTrashDumperManager : public engine::Behaviour {
public:
    static inline engine::Ref<KXTrashDumperManager> m_Instance;

    void Awake() override;
    void OnDestroy() override;

    static void CreateDumper(stCell* cell);
    static void OnUpdate();
    static void Release();
};
