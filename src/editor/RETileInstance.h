#pragma once

#include <memory>

#include "world/enCellType.h"

class RETileData;
class RESegmentInstance;

// The editor's object of one tile record, lone in the workspace or inside a segment. It
// subscribes to its record for as long as it lives. Its scene models, widgets and child objects
// come with the editor's workspace.
class RETileInstance {
public:
    explicit RETileInstance(std::shared_ptr<RETileData> data);
    ~RETileInstance();
    RETileInstance(const RETileInstance&) = delete;
    RETileInstance& operator=(const RETileInstance&) = delete;

    const std::shared_ptr<RETileData>& Data() const { return m_Data; }
    RESegmentInstance* CurrentParent = nullptr;

    // Told by the record when its cell type changes.
    void OnTileTypeChanged(enCellType type);

private:
    std::shared_ptr<RETileData> m_Data;
};
