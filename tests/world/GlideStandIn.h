#pragma once

#include "foundation/state/GameData.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

// Stands in for the runner's glide on a streamed track: a hill or ramp start lets the glider
// charge, a mega ramp starts the glide, which lasts eight cells; the landing segments follow for
// six more.
class GlideStandIn {
public:
    void Reset() { glideCells_ = 0; }

    void Enter(const stCell& cell, csKorrin& korrin) {
        if (cell.CellType == enCellType::Hill_Down || cell.CellType == enCellType::Mega_Ramp_Start) {
            GameData::CanUpdateGlider = true;
        }
        if (cell.CellType == enCellType::Mega_Ramp) glideCells_ = 1;
        if (glideCells_ > 0 && ++glideCells_ == 9) {
            GameData::SpawnFlightTiles = false;
            GameData::SpawnFlightTiles2 = true;
            korrin.ClearUninitilized();
        } else if (glideCells_ == 15) {
            glideCells_ = 0;
            GameData::SpawnFlightTiles2 = false;
            korrin.ClearUninitilized();
        }
    }

private:
    int glideCells_ = 0;
};
