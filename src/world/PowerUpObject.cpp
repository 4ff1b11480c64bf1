/*
 * Gives a pick-up's pooled instance back, then empties the handle so a repeated release does
 * nothing.
 */
#include "world/PowerUpObject.h"

#include "world/PoolingManager.h"

void PowerUpObject::Release() {
    if (!mesh.GetSlot()) return;
    PoolingManager::Recycle(mesh);
    mesh = ZKManagedSceneObject();
}
