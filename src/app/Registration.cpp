/*
 * Gathers the registration calls of the engine's modules and of the game's own into one function,
 * so that the launch code needs a single call before scenes are built. The engine's calls come
 * first, then the game's, which live outside the engine namespace.
 */
#include "app/Game.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/gui/demo/GuiGallery.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

#include "foundation/audio/GameAudioRegistration.h"
#include "foundation/loader/LoaderRegistration.h"
#include "foundation/util/UtilRegistration.h"
#include "leveldata/LevelDataRegistration.h"
#include "menus/MenuRegistration.h"
#include "progression/ProgressionRegistration.h"
#include "runner/GamePlayerRegistration.h"
#include "runner/PlayerPowerupsRegistration.h"
#include "runner/RunnerRegistration.h"
#include "services/ServiceRegistration.h"
#include "world/WorldRegistration.h"

namespace app {

// RunGame calls this after opening the preferences and before Play loads the first scene, whose
// file may name these types. A new module needs both its include above and its call here.
void RegisterAllComponents() {
    // Each module and subsystem adds its component types here as it grows.
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    engine::RegisterGuiComponents();
    RegisterLevelDataComponents();
    RegisterWorldComponents();
    RegisterMenuComponents();
    RegisterProgressionComponents();
    RegisterPlayerPowerupsComponents();
    RegisterRunnerComponents();
    RegisterGamePlayerComponents();
    RegisterGameAudioComponents();
    RegisterLoaderComponents();
    RegisterServiceComponents();
    RegisterUtilComponents();
}

}  // namespace app
