#include "world/WorldRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "runner/GamePlayer.h"
#include "world/GameCoinManager.h"
#include "world/KXTrashDumperManager.h"
#include "world/PoolingManager.h"
#include "world/csKorrin.h"

void RegisterWorldComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<csKorrin>("csKorrin")
        .Field("m_GamePlayer", &csKorrin::m_GamePlayer)
        .Field("m_CoinManager", &csKorrin::m_CoinManager);
    registry.Register<GameCoinManager>("GameCoinManager");
    registry.Register<KXTrashDumperManager>("KXTrashDumperManager");
    registry.Register<PoolingManager>("PoolingManager");
}
