#include "editor/RETileInstance.h"

#include <algorithm>

#include "leveldata/RETileData.h"

RETileInstance::RETileInstance(std::shared_ptr<RETileData> data) : m_Data(std::move(data)) {
    if (m_Data) m_Data->SubscribedTiles.push_back(this);
}

RETileInstance::~RETileInstance() {
    if (m_Data) std::erase(m_Data->SubscribedTiles, this);
}

void RETileInstance::OnTileTypeChanged(enCellType) {
    // The tile's model and widgets are rebuilt here once the workspace shows them.
}
