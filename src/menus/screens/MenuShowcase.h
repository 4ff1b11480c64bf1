#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class IMenu;
class ZIZCharaceBikeManager;

// What the screens that show off a character or a board share: the model made from the model
// registry under the screen's holder, on the layer the menu model camera draws, and the music
// brought back in after the screen's sting.
class MenuShowcase {
public:
    // The layer of models on menu screens.
    static constexpr int kModelLayer = 9;

    enum class Kind { Character, Board };

    // The registry the screen names, or the scene's one.
    static ZIZCharaceBikeManager* Registry(const engine::Ref<ZIZCharaceBikeManager>& named);
    // An instance of the registry's model at that id and costume, loaded first when it is not;
    // none, and a log line naming the screen and the id, when the registry holds no such model.
    static engine::GameObject* Create(ZIZCharaceBikeManager* registry, Kind kind, int id, int costume,
                                      const char* screen);
    // Parents the model under the holder at the given local place, keeping its own turn.
    static void Place(engine::GameObject* model, const engine::Ref<engine::GameObject>& holder, const glm::vec3& at);
    // Sets the layer of root and of everything under it.
    static void MoveToLayer(engine::GameObject* root, int layer);
    // The run's character on the run's board under the holder, the character at the given turn
    // and the layer of menu models, in place of the screen's previous two models. Either one
    // that the registry lacks is left out with a log line.
    struct Models {
        engine::Ref<engine::GameObject> character;
        engine::Ref<engine::GameObject> board;
    };
    static void ShowRunModels(Models& models, const engine::Ref<ZIZCharaceBikeManager>& registry,
                              const engine::Ref<engine::GameObject>& holder, const glm::quat& turn, const char* screen);
    // Takes off the optional item of a character whose helmet controller names one.
    static void TakeHatOff(engine::GameObject* character);

    // Two seconds of time outside the pause after the sting, the music resumes at volume 0 and
    // rises by half its range per second of unpaused time. It ends as soon as the screen stops
    // showing, leaving the volume alone before the rise and at full once the rise began; with
    // music muted it touches nothing.
    static engine::Routine FadeInMusic(engine::Ref<IMenu> screen);
};
