#pragma once

// Why a coin goes back to the coin pool.
enum class CoinDestroyReason : int { DEFAULT = 0, RECYCLING_TILE = 1, PLAYER_PICKUP = 2, DELETE_ALL = 3 };
