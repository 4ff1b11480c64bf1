#include "app/Game.h"

namespace app {

void RegisterAllComponents() {
    // Each module and subsystem adds its component types here as it grows.
}

}  // namespace app
