// Dressing a cell with what its tile definition places. The tile models, coins, obstacles and
// pickups come with the environment tile sets, the coin pool and the obstacle code; until then a
// cell stands bare.
#include "world/csKorrin.h"

void csKorrin::CreateCellModel(stCell* /*cell*/) {}
void csKorrin::CreateCoins(stCell* /*cell*/) {}
void csKorrin::CreateObstacles(stCell* /*cell*/) {}
void csKorrin::CreatePowerups(stCell* /*cell*/) {}
