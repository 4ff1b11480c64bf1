#pragma once

#include "engine/core/DeclaredFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "menus/IMenu.h"
#include "runner/ZIZCharaceBikeManager.h"

// The new-best-score screen between the end of a run and the results: the run's character on
// its board grows in from the left, the best score reads out, a sting plays and the music
// fades back in. A tap anywhere or the back key leads on to the results.
class MenuHighScore : public IMenu {
public:
    VELLORA_FIELDS(MenuHighScore);
    VELLORA_FIELD(engine::Ref<engine::UIButton>, TapToContinue);
    VELLORA_FIELD(engine::Ref<engine::UIText>, HighScore);
    VELLORA_FIELD(engine::Ref<ZIZCharaceBikeManager>, CharacterBikeManager);
    VELLORA_FIELD(engine::Ref<engine::GameObject>, CharacterHolder);

    engine::Ref<engine::GameObject> m_PlayerObject;
    engine::Ref<engine::GameObject> m_PlayerBikeObject;

    void Start() override;
    void Show() override;
    void OnBackButtonPressed() override;

    void TapToContinueOnClick();
    engine::Routine ScaleForward();
    engine::Routine FadeInMusic();
    static void MoveToLayer(engine::GameObject* root, int layer);
};
